pragma ComponentBehavior: Bound
import QtQuick
import Snoopwick

// One line of text whose emoji are EmojiText pictures rather than glyphs of the text: colour
// glyphs need a material of their own, which the first frame that shows them pays for. Shrinks
// to fit a narrower width, as a text that fits its width horizontally does, down to
// `minimumScale`. The user of the line gives what screen readers say.
Item {
    id: line

    property string text
    property font font
    property color color

    property real minimumScale: 1

    implicitWidth: runs.implicitWidth
    implicitHeight: runs.implicitHeight

    Row {
        id: runs
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Left
        scale: Math.max(line.minimumScale, Math.min(1, line.width / Math.max(1, implicitWidth)))

        Repeater {
            model: InlineEmoji.runs(line.text)

            // A run of text, or a run of emoji centred on the text's line.
            Item {
                id: run

                // {text, emoji}, from InlineEmoji.runs
                required property var modelData
                readonly property bool emoji: modelData.emoji

                width: emoji ? picture.implicitWidth : label.implicitWidth
                height: label.implicitHeight

                EmojiText {
                    id: picture
                    anchors.centerIn: parent
                    text: run.emoji ? run.modelData.text : ""
                    size: line.font.pixelSize
                }
                Text {
                    id: label
                    text: run.emoji ? "" : run.modelData.text
                    font: line.font
                    color: line.color
                    Accessible.ignored: true
                }
            }
        }
    }
}
