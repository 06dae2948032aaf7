import QtQuick
import Snoopwick

// The theme's top bar: navy, white title at the start, flat. Extra items go after the title.
Rectangle {
    id: bar

    property string title
    default property alias trailing: trailingRow.data

    implicitHeight: 72
    color: Theme.navy

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: trailingRow.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        font: Theme.titleLarge
        color: "white"
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
    }
}
