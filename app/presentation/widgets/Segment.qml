import QtQuick
import QtQuick.Templates as T
import Snoopwick

// One segment of a segmented choice: a label with a second, smaller line under it, filled navy
// while it is the chosen one. Screen readers hear it as a radio button.
T.AbstractButton {
    id: control

    property string detail
    property bool chosen: false

    padding: Theme.spacingS
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.outlinedButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.RadioButton
    Accessible.name: text + ", " + detail
    Accessible.checkable: true
    Accessible.checked: chosen

    contentItem: Column {
        Text {
            width: parent.width
            text: control.text
            font: Theme.labelLarge
            color: control.chosen ? Theme.white : Theme.navy
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: control.detail
            font: Theme.bodyMedium
            color: control.chosen ? Theme.white : Theme.slate
            horizontalAlignment: Text.AlignHCenter
        }
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: control.chosen ? Theme.navy : control.down ? Theme.pressedOnLight : Theme.white
        border.width: Theme.outlinedButtonOutline
        border.color: Theme.navy
        FocusRing {
            shown: control.visualFocus
            controlRadius: Theme.buttonRadius
        }
    }
}
