import QtQuick
import Snoopwick

// A soft shadow under a rounded box (black at 20 %, 4 px down, about 12 px of blur), made of a
// few widening rings of fading black: Qt 6.4's Quick has no blur effect of its own. The rings are
// declared one by one: a page shows dozens of shadows, and a Repeater with its delegates costs
// more to make than plain items.
// Each ring is only its band outside the box (as wide as it reaches out, 4 px more below): the
// box covers the rest, and filling it would blend six layers over the whole box at every frame.
// Boxes that let a little through (a spot, the speech panel) show a shade under 3 % lighter.
Item {
    id: shadow

    property real radius: Theme.radiusXxl

    component Ring: Rectangle {
        required property int step
        required property real boxRadius
        readonly property real spread: step * 2
        x: -spread / 2
        y: Theme.shadowDrop - spread / 2
        width: parent.width + spread
        height: parent.height + spread
        radius: boxRadius + spread / 2
        color: "transparent"
        border.width: spread / 2 + Theme.shadowDrop
        border.color: Qt.rgba(0, 0, 0, Theme.shadowOpacity / 6)  // the six rings add up
    }

    Ring { step: 1; boxRadius: shadow.radius }
    Ring { step: 2; boxRadius: shadow.radius }
    Ring { step: 3; boxRadius: shadow.radius }
    Ring { step: 4; boxRadius: shadow.radius }
    Ring { step: 5; boxRadius: shadow.radius }
    Ring { step: 6; boxRadius: shadow.radius }
}
