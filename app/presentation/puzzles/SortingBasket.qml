import QtQuick
import Snoopwick

// One basket of the sorting view: its group's emoji and label and the pictures already in it. It
// takes a dropped picture at any time and is tinted while one hovers over it. Its `row` is a row
// of the baskets model: emoji, label, contents, tileState, tappable and spokenLabel.
PuzzleTarget {
    id: basket

    property var row: ({})
    property int number: 0  // its place from 1
    // A basket has no text of its own: the automation snapshot reads what a screen reader says.
    readonly property string text: spokenLabel
    readonly property int look: drop.containsDrag ? TileState.Selected
                                                  : (row.tileState ?? TileState.Normal)

    // The id of a picture dropped on it.
    signal pictureDropped(int tileId)

    objectName: number > 0 ? "puzzle-basket-" + number : ""
    width: Math.max(Theme.basketMinWidth, content.implicitWidth + 2 * Theme.spacingL)
    height: Math.max(Theme.basketMinHeight, content.implicitHeight + 2 * Theme.spacingL)
    tappable: row.tappable ?? false
    spokenLabel: row.spokenLabel ?? ""
    ringRadius: Theme.radiusXl

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusXl
        color: Theme.tileFaces[basket.look]
        border.color: Theme.tileBorders[basket.look]
        border.width: Theme.tileBorderWidths[basket.look]
        Behavior on color {
            ColorAnimation { duration: Theme.faceChangeMs }
        }
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: Theme.basketMinWidth - 2 * Theme.spacingL
        spacing: Theme.spacingXs

        EmojiText {
            width: parent.width
            text: basket.row.emoji ?? ""
            size: Theme.emojiL
        }
        Text {
            width: parent.width
            text: basket.row.label ?? ""
            font: Theme.titleMedium
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        // What the basket holds so far: a row of emoji that wraps, so text rather than a picture.
        Text {
            width: parent.width
            text: basket.row.contents ?? ""
            font.family: Theme.emojiFamily
            font.pixelSize: Theme.emojiXxs
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["puzzle-picture"]
        onDropped: event => basket.pictureDropped(event.source.tileId)
    }
}
