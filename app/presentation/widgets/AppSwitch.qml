import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's switch: a title with an optional hint under it, and the track at the end of the
// row. The whole row flips it; screen readers hear the title and whether it is on.
T.Switch {
    id: control

    property string hint

    padding: Theme.spacingS
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding
    Accessible.name: text
    Accessible.description: hint

    indicator: Rectangle {
        x: control.width - width - control.rightPadding
        y: (control.height - height) / 2
        implicitWidth: Theme.switchTrackWidth
        implicitHeight: Theme.switchTrackHeight
        radius: height / 2
        color: control.checked ? Theme.navy : Theme.white
        border.width: Theme.outlinedButtonOutline
        border.color: control.checked ? Theme.navy : Theme.slate

        Rectangle {
            x: control.checked ? parent.width - width - Theme.switchThumbInset : Theme.switchThumbInset
            anchors.verticalCenter: parent.verticalCenter
            width: control.checked ? Theme.switchThumbOn : Theme.switchThumbOff
            height: width
            radius: width / 2
            color: control.checked ? Theme.white : Theme.slate
        }
        FocusRing {
            shown: control.visualFocus
            controlRadius: parent.radius
        }
    }

    contentItem: Column {
        rightPadding: control.indicator.width + Theme.spacingL
        spacing: Theme.spacingXxs

        Text {
            width: parent.width - parent.rightPadding
            text: control.text
            font: Theme.titleMedium
            color: Theme.ink
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width - parent.rightPadding
            visible: control.hint !== ""
            text: control.hint
            font: Theme.bodyMedium
            color: Theme.slate
            wrapMode: Text.Wrap
        }
    }
}
