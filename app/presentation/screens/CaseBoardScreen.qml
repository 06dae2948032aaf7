import QtQuick
import Snoopwick

// The child's home screen once the welcome is done.
Rectangle {
    color: Theme.pageBackground

    TopBar {
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Snoopwick"
    }
}
