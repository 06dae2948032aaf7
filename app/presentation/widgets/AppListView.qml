import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A list that follows the game's scroll behaviour: up and down it has the scrollbar, sideways
// it has none. Up and down, Tab scrolls it to the item that takes the focus.
ListView {
    id: list

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {
        visible: AppScrollBehavior.buildsScrollbar(list.orientation) && size < 1
    }

    FocusReveal {
        page: list.orientation === ListView.Vertical ? list : null
    }
}
