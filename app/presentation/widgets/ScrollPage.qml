import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A page whose content scrolls up and down when the window is too small for it.
Flickable {
    id: page

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {}
}
