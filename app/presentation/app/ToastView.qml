import QtQuick
import Snoopwick

// The floating toast of Toasts.showToast, above the content near the bottom of the window. It
// exists only while it shows: hidden, its text would still cost a font on the first frame.
Item {
    id: toastArea

    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXl
        // As wide as its text, but never closer than the margin to the window's sides.
        width: Math.min(toastArea.width - 2 * Theme.spacingXl, implicitWidth)
        active: Toasts.showing

        sourceComponent: Rectangle {
            objectName: "toast"

            implicitWidth: label.implicitWidth + 2 * Theme.spacingXl
            implicitHeight: label.implicitHeight + 2 * Theme.spacingM
            radius: Theme.radiusM
            color: Toasts.error ? Theme.errorRed : Theme.deepNavy

            Accessible.role: Accessible.AlertMessage
            Accessible.name: Toasts.message

            Text {
                id: label
                objectName: "toast-message"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * Theme.spacingXl)
                text: Toasts.message
                font: Theme.toastFont
                color: Theme.white
                wrapMode: Text.Wrap
            }

            // Every toast comes in afresh, the first as it is made and a replacing one on its
            // serial; a replaced one is simply gone.
            NumberAnimation on opacity {
                id: entrance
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
}
