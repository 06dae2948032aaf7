import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's text field: filled white, outlined and rounded.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: Theme.textFieldPadding
    verticalAlignment: TextInput.AlignVCenter
    selectionColor: Theme.navy
    selectedTextColor: Theme.white
    font: Theme.bodyLarge
    color: Theme.ink
    placeholderTextColor: Theme.slate
    selectByMouse: true

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: control.length === 0 && control.preeditText === ""
        Accessible.ignored: true
    }

    background: Rectangle {
        implicitWidth: Theme.textFieldMinWidth
        radius: Theme.textFieldRadius
        color: Theme.white
        border.width: control.activeFocus ? Theme.thickLine : Theme.hairline
        border.color: control.activeFocus ? Theme.navy : Theme.slate
        FocusRing {
            // A text field has no visualFocus of its own: keyboard focus is focus that Tab gave.
            shown: control.activeFocus && (control.focusReason === Qt.TabFocusReason
                                           || control.focusReason === Qt.BacktabFocusReason)
            controlRadius: Theme.textFieldRadius
        }
    }
}
