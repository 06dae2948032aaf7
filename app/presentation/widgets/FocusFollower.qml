import QtQuick
import Snoopwick

// Scrolls `flickable` just far enough to show the item inside it that takes the keyboard focus,
// so that keyboard users who move with Tab always see where they are.
Item {
    id: follower

    required property Flickable flickable

    function reveal(item) {
        const view = follower.flickable
        const top = item.mapToItem(view.contentItem, 0, 0).y - Theme.spacingL
        const bottom = top + item.height + 2 * Theme.spacingL
        const first = view.originY - view.topMargin
        const last = view.originY + view.contentHeight + view.bottomMargin - view.height
        if (top < view.contentY)
            view.contentY = Math.max(first, top)
        else if (bottom > view.contentY + view.height)
            view.contentY = Math.max(first, Math.min(last, bottom - view.height))
    }

    Connections {
        target: follower.flickable ? follower.flickable.Window.window : null
        function onActiveFocusItemChanged() {
            const item = follower.flickable.Window.activeFocusItem
            for (let parent = item ? item.parent : null; parent; parent = parent.parent) {
                if (parent === follower.flickable.contentItem) {
                    follower.reveal(item)
                    return
                }
            }
        }
    }
}
