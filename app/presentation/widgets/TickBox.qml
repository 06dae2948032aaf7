import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's tick box: a square that shows a tick, its label beside it and an optional hint
// under the label.
T.CheckBox {
    id: control

    property string hint

    padding: Theme.spacingXs
    spacing: Theme.spacingM
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding
    Accessible.name: text
    Accessible.description: hint

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding
        implicitWidth: Theme.tickBoxSize
        implicitHeight: Theme.tickBoxSize
        radius: Theme.radiusS
        color: control.checked ? Theme.navy : Theme.white
        border.width: Theme.outlinedButtonOutline
        border.color: Theme.navy

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            glyph: Icons.check
            size: Theme.iconS
            color: Theme.white
        }
        FocusRing {
            shown: control.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: Column {
        leftPadding: control.indicator.width + control.spacing
        spacing: Theme.spacingXxs

        Text {
            width: parent.width - parent.leftPadding
            text: control.text
            font: Theme.bodyLarge
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width - parent.leftPadding
            visible: control.hint !== ""
            text: control.hint
            font: Theme.bodyMedium
            color: Theme.slate
            wrapMode: Text.Wrap
        }
    }
}
