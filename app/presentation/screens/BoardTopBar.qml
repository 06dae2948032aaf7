import QtQuick
import QtQuick.Layouts
import Snoopwick

// The case board's navy bar: the detective's worn hat and glass, name and stars, and the ways to
// the collection and the grown-ups' area.
Rectangle {
    id: bar

    property string wornEmoji
    property string title
    property string statsLine
    property string statsAnnouncement
    signal collectionRequested
    signal parentAreaRequested

    implicitHeight: Theme.topBarHeight
    color: Theme.navy

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacingL
        anchors.rightMargin: Theme.spacingM
        spacing: Theme.spacingM

        EmojiText {
            objectName: "board-worn"
            text: bar.wornEmoji
            size: Theme.emojiS
        }

        // Scaled down, never cut, when the bar is narrow.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXxs

            Heading {
                objectName: "board-title"
                Layout.fillWidth: true
                text: bar.title
                font: Theme.titleLarge
                color: Theme.white
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.titleMinPixelSize
            }
            EmojiLine {
                objectName: "board-stats"
                Layout.fillWidth: true
                text: bar.statsLine
                font: Theme.titleMedium
                color: Theme.gold
                minimumScale: Theme.subtitleMinPixelSize / Theme.titleMedium.pixelSize
                Accessible.role: Accessible.StaticText
                Accessible.name: bar.statsAnnouncement
            }
        }

        IconButton {
            objectName: "board-collection"
            glyph: Icons.trophy
            tip: "My badges and rewards"
            onClicked: bar.collectionRequested()
        }
        IconButton {
            objectName: "board-parent-area"
            glyph: Icons.lock
            tip: "Grown-ups only"
            onClicked: bar.parentAreaRequested()
        }
    }
}
