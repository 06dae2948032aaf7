import QtQuick
import Snoopwick

// One suspect of "Who did it?": hat, face, name and what they hold. Greyed and crossed out once
// ruled out, green with a tick when found. Its `row` is a row of the suspects model: name, emoji,
// hat, holding, ruledOut, correct, tappable and spokenLabel.
PuzzleTarget {
    id: card

    property var row: ({})
    property int number: 0  // its place from 1
    readonly property bool ruledOut: row.ruledOut ?? false
    readonly property bool correct: row.correct ?? false
    // A card has no text of its own: the automation snapshot reads what a screen reader says.
    readonly property string text: spokenLabel

    objectName: number > 0 ? "puzzle-suspect-" + number : ""
    width: Theme.suspectCardWidth
    height: face.implicitHeight + 2 * Theme.spacingM
    tappable: row.tappable ?? false
    spokenLabel: row.spokenLabel ?? ""
    ringRadius: Theme.radiusXl

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusXl
        color: card.correct ? Theme.tileFaces[TileState.Correct] : Theme.cream
        border.color: card.correct ? Theme.tileBorders[TileState.Correct] : Theme.cardEdge
        border.width: card.correct ? Theme.tileBorderWidths[TileState.Correct] : Theme.cardBorder
        Behavior on color {
            ColorAnimation { duration: Theme.faceChangeMs }
        }
    }

    Column {
        id: face
        x: Theme.spacingS
        y: Theme.spacingM
        width: parent.width - 2 * Theme.spacingS
        spacing: Theme.spacingXs
        opacity: card.ruledOut ? Theme.tileContentOpacities[TileState.Faded] : 1

        // The hat line stays when there is no hat, so that the faces of a row line up.
        EmojiText {
            width: parent.width
            text: "🎩"
            size: Theme.emojiXxs
            opacity: card.row.hat ? 1 : 0
        }
        EmojiText {
            width: parent.width
            text: card.row.emoji ?? ""
            size: Theme.emojiXxl
        }
        Text {
            width: parent.width
            text: card.row.name ?? ""
            font: Theme.titleMedium
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            text: card.row.holding ?? ""
            font: Theme.bodySmall
            color: Theme.slate
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    // The cross and the tick are made only once shown: most cards never need them, and a glyph
    // as large as the cross costs its layout on the puzzle's first frame.
    Loader {
        anchors.centerIn: parent
        active: card.ruledOut
        sourceComponent: Icon {
            glyph: Icons.close
            size: Theme.suspectCardWidth * 0.8  // the card's own width
            color: Theme.errorRed
        }
    }

    Loader {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: -Theme.spacingXs
        active: card.correct
        sourceComponent: Icon {
            glyph: Icons.checkCircle
            size: Theme.suspectCardWidth / 4
            color: Theme.tileBorders[TileState.Correct]
        }
    }
}
