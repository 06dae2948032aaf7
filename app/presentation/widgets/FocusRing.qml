import QtQuick
import Snoopwick

// The keyboard focus highlight around a control: shown only while the control has focus from
// the keyboard (not after a click or tap).
Rectangle {
    // Whether the control has the focus from the keyboard (its `visualFocus`).
    property bool shown: false
    property real controlRadius: Theme.radiusL

    anchors.fill: parent
    anchors.margins: -Theme.focusRingGap
    radius: controlRadius + Theme.focusRingGap
    color: "transparent"
    border.width: Theme.focusRingWidth
    border.color: Theme.focusViolet
    visible: shown
}
