import QtQuick
import Snoopwick

// Keeps its content at the top centre, no wider than `maxWidth` (one of the theme's widths;
// the board's by default).
Item {
    id: limiter

    property real maxWidth: Theme.boardWidth
    default property alias content: column.data

    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(limiter.width, limiter.maxWidth)
    }
}
