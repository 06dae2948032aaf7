import QtQuick
import Snoopwick

// The floating toast of Toasts.showToast, above the content near the bottom of the window.
Item {
    id: layer

    Rectangle {
        id: toast
        objectName: "toast"

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXl
        width: Math.min(layer.width - 2 * Theme.spacingXl, label.implicitWidth + 2 * Theme.spacingXl)
        height: label.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusM
        color: Toasts.error ? Theme.errorRed : Theme.deepNavy
        visible: Toasts.showing

        Accessible.role: Accessible.AlertMessage
        Accessible.name: Toasts.message

        Text {
            id: label
            objectName: "toast-message"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, layer.width - 4 * Theme.spacingXl)
            text: Toasts.message
            font: Theme.toastFont
            color: Theme.white
            wrapMode: Text.Wrap
        }

        // Every new toast comes in afresh; a replaced one is simply gone. Not run at the start,
        // when no toast shows: it would keep the window drawing frames for nothing.
        NumberAnimation on opacity {
            id: entrance
            running: false
            from: 0
            to: 1
            duration: Theme.toastFadeMs
        }
        Connections {
            target: Toasts
            function onSerialChanged() {
                entrance.restart()
            }
        }
    }
}
