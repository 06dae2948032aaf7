import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The game's scrollbar: always shown while there is something to scroll, 12 px, a white thumb
// that can be dragged on a navy track.
T.ScrollBar {
    id: bar

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight)
    policy: T.ScrollBar.AlwaysOn
    interactive: true
    padding: 0
    minimumSize: 0.1
    visible: size < 1

    contentItem: Rectangle {
        implicitWidth: Theme.scrollbarThickness
        implicitHeight: Theme.scrollbarThickness
        radius: Theme.scrollbarRadius
        color: Theme.white
    }

    background: Rectangle {
        implicitWidth: Theme.scrollbarThickness
        implicitHeight: Theme.scrollbarThickness
        radius: Theme.scrollbarRadius
        color: Theme.scrollbarTrack
        border.width: Theme.hairline
        border.color: Theme.scrollbarTrackBorder
    }
}
