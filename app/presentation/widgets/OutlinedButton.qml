import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's outlined button: a navy outline and a navy label on the page.
T.Button {
    id: control

    font: Theme.outlinedButtonLabel
    leftPadding: Theme.outlinedButtonPaddingX
    rightPadding: Theme.outlinedButtonPaddingX
    topPadding: Theme.outlinedButtonPaddingY
    bottomPadding: Theme.outlinedButtonPaddingY
    implicitWidth: Math.max(Theme.outlinedButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.outlinedButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : 0.45

    contentItem: Text {
        text: control.text
        font: control.font
        color: Theme.navy
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: control.down ? Theme.pressedOnLight : "transparent"
        border.width: Theme.outlinedButtonOutline
        border.color: Theme.navy
        FocusRing {
            target: control
            controlRadius: Theme.buttonRadius
        }
    }
}
