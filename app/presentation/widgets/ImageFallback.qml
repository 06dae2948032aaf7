import QtQuick
import Snoopwick

// What stands in for a missing or broken pack picture: navy with a magnifier.
Rectangle {
    color: Theme.navy

    EmojiText {
        anchors.centerIn: parent
        text: "🔍"
        size: Theme.emojiXxl
    }
}
