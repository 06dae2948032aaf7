import QtQuick
import Snoopwick

// The floating toast of Toasts.showToast, above the content near the bottom of the window.
Item {
    id: layer

    Rectangle {
        id: toast

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(layer.width - 48, label.implicitWidth + 48)
        height: label.implicitHeight + 28
        radius: 12
        color: Toasts.error ? Theme.errorRed : Theme.deepNavy
        visible: Toasts.showing

        Accessible.role: Accessible.AlertMessage
        Accessible.name: Toasts.message

        Text {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, layer.width - 96)
            text: Toasts.message
            font: Theme.toastFont
            color: "white"
            wrapMode: Text.Wrap
        }

        // Every new toast comes in afresh; a replaced one is simply gone.
        NumberAnimation on opacity {
            id: entrance
            from: 0
            to: 1
            duration: 150
        }
        Connections {
            target: Toasts
            function onSerialChanged() {
                entrance.restart()
            }
        }
    }
}
