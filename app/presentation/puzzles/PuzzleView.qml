import QtQuick
import Snoopwick

// What the puzzle views stand on: a column under the puzzle screen's chrome, which tells it the
// height left, so that its pictures shrink before the page has to scroll.
Column {
    // 0 where nobody says: only the width counts.
    property real availableHeight: 0

    spacing: Theme.spacingL
}
