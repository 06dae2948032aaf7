import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A page whose content scrolls up and down when the window is too small for it. Keyboard users
// move with Tab: the page scrolls just far enough to show the item that takes the focus.
Flickable {
    id: page

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {}

    FocusFollower {
        flickable: page
    }
}
