import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Snoopwick

// Shows narrated or spoken words, with an emoji at the start and, when `speakAction` is given,
// a button that reads them aloud. The screens decide whether to show it at all.
Item {
    id: panel

    property string text
    property string emoji
    // Run by the read-aloud button; null shows no button.
    property var speakAction: null

    implicitWidth: row.implicitWidth + 32
    implicitHeight: row.implicitHeight + 32

    SoftShadow {
        anchors.fill: parent
        radius: 24
    }

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Qt.rgba(Theme.cream.r, Theme.cream.g, Theme.cream.b, 0.96)
        border.width: 2
        border.color: Theme.gold
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        EmojiText {
            Layout.alignment: Qt.AlignTop
            text: panel.emoji
            size: 30
        }

        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: panel.text
            font: Theme.bodyLarge
            lineHeight: Theme.bodyLineHeight
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        T.ToolButton {
            id: speaker
            objectName: "readAloud"

            Layout.alignment: Qt.AlignTop
            visible: typeof panel.speakAction === "function"
            implicitWidth: 48
            implicitHeight: 48
            Accessible.name: "Read aloud"
            T.ToolTip.visible: hovered || visualFocus
            T.ToolTip.text: "Read aloud"
            contentItem: Icon {
                glyph: Icons.volumeUp
                size: 28
                color: Theme.navy
            }
            background: Rectangle {
                radius: 24
                color: speaker.down ? Qt.rgba(Theme.navy.r, Theme.navy.g, Theme.navy.b, 0.12) : "transparent"
                FocusRing {
                    target: speaker
                    controlRadius: 24
                }
            }
            onClicked: panel.speakAction()
        }
    }
}
