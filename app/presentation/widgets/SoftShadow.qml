import QtQuick

// A soft shadow under a rounded box (black at 20 %, 4 px down, about 12 px of blur), made of a
// few widening rings of fading black: Qt 6.4's Quick has no blur effect of its own.
Item {
    property real radius: 24

    Repeater {
        model: 6
        Rectangle {
            readonly property real spread: (index + 1) * 2
            x: -spread / 2
            y: 4 - spread / 2
            width: parent.width + spread
            height: parent.height + spread
            radius: parent.radius + spread / 2
            color: Qt.rgba(0, 0, 0, 0.2 / 6)
        }
    }
}
