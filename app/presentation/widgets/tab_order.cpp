/*
 * Places an item beside a sibling in their parent's child order, trying the one before it first.
 */
#include "widgets/tab_order.h"

namespace snoopwick {

void TabOrder::place(QQuickItem* item, QQuickItem* before, QQuickItem* after) const {
    const auto sibling = [item](QQuickItem* other) {
        // Qt restacks only items with the same parent, and an item cannot stand beside itself.
        return item && other && other != item && other->parentItem() == item->parentItem();
    };
    if (sibling(before))
        item->stackAfter(before);
    else if (sibling(after))
        item->stackBefore(after);
}

}  // namespace snoopwick
