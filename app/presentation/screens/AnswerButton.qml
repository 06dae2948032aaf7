import QtQuick
import QtQuick.Templates as T
import Snoopwick

// One answer to "What really happened?": a full-width outlined button, its text at the start,
// greyed and disabled once tried and found wrong.
T.Button {
    id: answer

    property bool tried: false

    enabled: !tried
    leftPadding: Theme.outlinedButtonPaddingX
    rightPadding: Theme.outlinedButtonPaddingX
    topPadding: Theme.outlinedButtonPaddingY
    bottomPadding: Theme.outlinedButtonPaddingY
    implicitHeight: Math.max(Theme.kidButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)

    contentItem: Text {
        text: answer.text
        font.family: Theme.bodyLarge.family
        font.pixelSize: Theme.bodyLarge.pixelSize
        font.bold: true
        color: answer.tried ? Theme.slate : Theme.ink
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: answer.tried ? Theme.triedAnswer : answer.down ? Theme.pressedOnLight : Theme.white
        border.width: Theme.outlinedButtonOutline
        border.color: answer.tried ? Theme.cardEdge : Theme.navy
        FocusRing {
            shown: answer.visualFocus
            controlRadius: Theme.buttonRadius
        }
    }
}
