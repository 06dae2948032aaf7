import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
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

    function reveal(item) {
        const top = item.mapToItem(contentItem, 0, 0).y - 16
        const bottom = top + item.height + 32
        if (top < contentY)
            contentY = Math.max(0, top)
        else if (bottom > contentY + height)
            contentY = Math.max(0, Math.min(contentHeight - height, bottom - height))
    }

    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.activeFocusItem
            for (let parent = item ? item.parent : null; parent; parent = parent.parent) {
                if (parent === page.contentItem) {
                    page.reveal(item)
                    return
                }
            }
        }
    }
}
