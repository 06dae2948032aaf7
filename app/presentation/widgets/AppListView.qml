import QtQuick
import QtQuick.Controls
import Snoopwick

// A list that follows the game's scroll behaviour: up and down it has the scrollbar, sideways
// it has none.
ListView {
    id: list

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: AppScrollBar {
        visible: AppScrollBehavior.buildsScrollbar(list.orientation) && size < 1
    }
}
