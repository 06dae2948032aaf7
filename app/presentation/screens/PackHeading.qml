import QtQuick
import QtQuick.Layouts
import Snoopwick

// The header of one pack on the case board: its title, the badge medal once earned and how many
// of its cases are solved.
RowLayout {
    id: header

    property string packId
    property string title
    property string solvedLine
    property bool badgeEarned

    spacing: Theme.spacingS

    Heading {
        Layout.fillWidth: true
        text: header.title
        font: Theme.headlineSmall
        elide: Text.ElideRight
    }
    EmojiText {
        visible: header.badgeEarned
        text: "🏅"
        size: Theme.emojiXs

        HoverHandler { id: medalHover }
        Hint {
            control: null
            visible: medalHover.hovered
            text: "Pack badge earned"
        }
    }
    Text {
        objectName: "pack-solved-" + header.packId
        text: header.solvedLine
        font: Theme.titleMedium
        color: Theme.slate
    }
}
