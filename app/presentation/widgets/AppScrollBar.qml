import QtQuick
import QtQuick.Controls
import Snoopwick

// The game's scrollbar: always shown while there is something to scroll, 12 px, a white thumb
// that can be dragged on a navy track.
ScrollBar {
    id: bar

    policy: ScrollBar.AlwaysOn
    interactive: true
    padding: 0
    minimumSize: 0.1
    visible: size < 1

    contentItem: Rectangle {
        implicitWidth: Theme.scrollbarThickness
        implicitHeight: Theme.scrollbarThickness
        radius: Theme.scrollbarRadius
        color: "white"
    }

    background: Rectangle {
        implicitWidth: Theme.scrollbarThickness
        implicitHeight: Theme.scrollbarThickness
        radius: Theme.scrollbarRadius
        color: Theme.scrollbarTrack
        border.width: 1
        border.color: Theme.scrollbarTrackBorder
    }
}
