pragma ComponentBehavior: Bound
import QtQuick
import Snoopwick

// Stars earned out of stars possible, read by screen readers as one element.
Row {
    id: stars

    property int earned
    property int total
    property real size: Theme.iconM
    // What screen readers say (and the automation snapshot reads).
    readonly property string text: earned + " of " + total + " stars"

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Repeater {
        model: Math.max(0, stars.total)
        Icon {
            required property int index
            readonly property bool filled: index < stars.earned
            glyph: filled ? Icons.star : Icons.starBorder
            size: stars.size
            color: filled ? Theme.gold : Theme.slate
            opacity: filled ? 1 : Theme.unearnedStarOpacity
        }
    }
}
