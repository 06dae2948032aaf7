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
    // The read-aloud button's automation key.
    property string speakKey: "readAloud"

    implicitWidth: row.implicitWidth + 2 * Theme.spacingL
    implicitHeight: row.implicitHeight + 2 * Theme.spacingL

    SoftShadow {
        anchors.fill: parent
        radius: Theme.radiusXxl
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusXxl
        color: Theme.speechPanel
        border.width: Theme.thickLine
        border.color: Theme.gold
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.spacingL
        spacing: Theme.spacingM

        EmojiText {
            Layout.alignment: Qt.AlignTop
            text: panel.emoji
            size: Theme.emojiS
        }

        BodyText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            text: panel.text
        }

        T.ToolButton {
            id: speaker
            objectName: panel.speakKey

            Layout.alignment: Qt.AlignTop
            visible: typeof panel.speakAction === "function"
            implicitWidth: Theme.readAloudButton
            implicitHeight: Theme.readAloudButton
            Accessible.name: "Read aloud"
            T.ToolTip.visible: hovered || visualFocus
            T.ToolTip.text: "Read aloud"
            contentItem: Icon {
                glyph: Icons.volumeUp
                size: Theme.iconXl
                color: Theme.navy
            }
            background: Rectangle {
                radius: width / 2
                color: speaker.down ? Theme.pressedOnLight : "transparent"
                FocusRing {
                    shown: speaker.visualFocus
                    controlRadius: width / 2
                }
            }
            onClicked: panel.speakAction.call(panel)
        }
    }
}
