import QtQuick

// Keeps its content at the top centre, no wider than `maxWidth` (1100 for boards and lists).
Item {
    id: limiter

    property real maxWidth: 1100
    default property alias content: column.data

    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(limiter.width, limiter.maxWidth)
    }
}
