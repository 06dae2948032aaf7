import QtQuick
import QtQuick.Window
import Snoopwick

// Keyboard users move with Tab: this scrolls `page` just far enough to show the item inside it
// that takes the focus. Works for plain pages and for lists, whose content may start above 0.
Connections {
    id: reveal

    property Flickable page: null

    function show(item) {
        const top = item.mapToItem(page.contentItem, 0, 0).y - Theme.spacingL
        const bottom = top + item.height + 2 * Theme.spacingL
        const lowest = page.originY
        const highest = Math.max(lowest, page.originY + page.contentHeight - page.height)
        if (top < page.contentY)
            page.contentY = Math.max(lowest, top)
        else if (bottom > page.contentY + page.height)
            page.contentY = Math.min(highest, bottom - page.height)
    }

    target: page ? page.Window.window : null
    function onActiveFocusItemChanged() {
        const item = reveal.page.Window.activeFocusItem
        for (let parent = item ? item.parent : null; parent; parent = parent.parent) {
            if (parent === reveal.page.contentItem) {
                reveal.show(item)
                return
            }
        }
    }
}
