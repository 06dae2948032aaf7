import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A list that follows the game's scroll behaviour: up and down it has the scrollbar, sideways
// it has none. Keyboard users move through it with Tab; it scrolls to show where they are.
ListView {
    id: list

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {
        visible: AppScrollBehavior.buildsScrollbar(list.orientation) && size < 1
    }

    // A delegate calls this when it joins the list or is reused, so that Tab walks the rows in
    // their order.
    function keepInTabOrder(delegate, index) {
        TabOrder.place(delegate, itemAtIndex(index - 1), itemAtIndex(index + 1))
    }

    FocusFollower {
        flickable: list
    }
}
