pragma ComponentBehavior: Bound
import QtQuick
import Snoopwick

// A soft shadow under a rounded box (black at 20 %, 4 px down, about 12 px of blur), made of a
// few widening rings of fading black: Qt 6.4's Quick has no blur effect of its own.
Item {
    id: shadow

    property real radius: Theme.radiusXxl

    Repeater {
        model: 6
        Rectangle {
            required property int index
            readonly property real spread: (index + 1) * 2
            x: -spread / 2
            y: 4 - spread / 2
            width: shadow.width + spread
            height: shadow.height + spread
            radius: shadow.radius + spread / 2
            color: Qt.rgba(0, 0, 0, 0.2 / 6)
        }
    }
}
