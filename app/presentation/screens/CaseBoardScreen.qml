import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The child's home screen once the welcome is done.
Rectangle {
    color: Theme.pageBackground

    TopBar {
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Snoopwick"

        T.Button {
            id: padlock
            objectName: "board-parent-area"
            implicitWidth: 48
            implicitHeight: 48
            Accessible.name: "Grown-ups"
            contentItem: Icon {
                glyph: Icons.lock
                size: 28
                color: "white"
            }
            // The parent area comes later; for now passing the gate only closes it.
            onClicked: parentGate.showParentGate(function (passed) {})
        }
    }

    ParentGate {
        id: parentGate
        anchors.fill: parent
    }
}
