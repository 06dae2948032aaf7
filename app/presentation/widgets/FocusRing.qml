import QtQuick
import Snoopwick

// The keyboard focus highlight around a control: shown only while the control has focus from
// the keyboard (not after a click or tap).
Rectangle {
    // Whether the control has the focus from the keyboard (its `visualFocus`).
    property bool shown: false
    property real controlRadius: Theme.radiusL

    anchors.fill: parent
    anchors.margins: -5
    radius: controlRadius + 5
    color: "transparent"
    border.width: 4
    border.color: Theme.focusViolet
    visible: shown
}
