import QtQuick
import QtQuick.Controls
import Snoopwick

// The theme's text field: filled white, outlined and rounded.
TextField {
    id: control

    padding: Theme.textFieldPadding
    font: Theme.bodyLarge
    color: Theme.ink
    placeholderTextColor: Theme.slate
    selectByMouse: true

    background: Rectangle {
        implicitWidth: 240
        radius: Theme.textFieldRadius
        color: "white"
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.navy : Theme.slate
        FocusRing {
            target: control
            controlRadius: Theme.textFieldRadius
        }
    }
}
