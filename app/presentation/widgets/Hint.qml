import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A tool tip in the theme's colours, shown while the pointer rests on its control or the
// control has focus from the keyboard.
T.ToolTip {
    id: tip

    objectName: "hint"
    property T.Control control: parent as T.Control

    visible: text !== "" && control !== null && (control.hovered || control.visualFocus)
    delay: Theme.hintDelayMs
    x: control ? (control.width - width) / 2 : 0
    y: control ? control.height + Theme.spacingS : 0
    padding: Theme.spacingS
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: Text {
        text: tip.text
        font: Theme.bodyMedium
        color: Theme.white
    }
    background: Rectangle {
        radius: Theme.radiusS
        color: Theme.deepNavy
    }
}
