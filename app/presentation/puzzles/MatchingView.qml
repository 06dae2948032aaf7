pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// Matching: the round, its prompt, the clue card of a match round and the options.
PuzzleView {
    id: matching

    property MatchingViewModel view: null


    Text {
        objectName: "puzzle-round"
        width: parent.width
        visible: text !== ""
        text: matching.view?.roundHeading ?? ""
        font: Theme.titleMedium
        color: Theme.slate
        horizontalAlignment: Text.AlignHCenter
    }

    PuzzleInstruction {
        sentence: matching.view?.instruction ?? ""
    }

    Column {
        width: parent.width
        visible: clue.count > 0
        spacing: Theme.spacingS

        Text {
            width: parent.width
            text: "Clue card:"
            font: Theme.titleMedium
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
        Repeater {
            id: clue
            model: matching.view?.clueCard ?? null
            PuzzleTile {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.clueCardTile
            }
        }
    }

    TileGrid {
        id: options
        width: parent.width
        maxTile: Theme.matchingOptionTile
        spacing: Theme.tileSpacing

        Repeater {
            model: matching.view?.options ?? null
            PuzzleTile {
                size: options.tileSize
                onTapped: matching.view.tapOption(tileId)
            }
        }
    }

    PuzzleHint {
        text: matching.view?.hintText ?? ""
    }
}
