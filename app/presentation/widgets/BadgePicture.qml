import QtQuick
import Snoopwick

// A pack's badge: its picture from the pack, or a medal where the pack has none.
Item {
    id: badge

    // A pack from the library (std::shared_ptr<const CasePack>).
    property var pack
    // Relative to the pack's root; empty shows the medal.
    property string path

    implicitWidth: Theme.badgeSize
    implicitHeight: Theme.badgeSize

    PackImage {
        anchors.fill: parent
        visible: badge.path !== ""
        pack: badge.pack
        path: badge.path
        fit: Image.PreserveAspectFit
        decodeWidth: Theme.badgeDecodeWidth
    }
    EmojiText {
        anchors.centerIn: parent
        visible: badge.path === ""
        text: "🏅"
        size: Theme.emojiGiant
    }
}
