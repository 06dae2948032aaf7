import QtQuick
import Snoopwick

// The theme's top bar: navy, white title at the start, flat. Extra items go after the title; a
// pushed page can show a back button before it.
Rectangle {
    id: bar

    property string title
    property bool showsBack: false
    default property alias trailing: trailingRow.data

    signal backClicked()

    implicitHeight: Theme.topBarHeight
    color: Theme.navy

    IconButton {
        id: back
        objectName: "top-bar-back"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingM
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.showsBack
        glyph: Icons.arrowBack
        iconSize: Theme.iconXl
        tip: "Back"
        onClicked: bar.backClicked()
    }

    Heading {
        anchors.left: bar.showsBack ? back.right : parent.left
        anchors.leftMargin: bar.showsBack ? Theme.spacingS : Theme.spacingXl
        anchors.right: trailingRow.left
        anchors.verticalCenter: parent.verticalCenter
        text: bar.title
        font: Theme.titleLarge
        color: Theme.white
        elide: Text.ElideRight
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingL
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingS
    }
}
