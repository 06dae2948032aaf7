pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// "What comes next?": the steps with the missing one last, the rule once hinted, the choices.
PuzzleView {
    id: sequence

    property SequenceViewModel view: null


    PuzzleInstruction {
        sentence: sequence.view?.instruction ?? ""
    }

    PuzzleHint {
        text: sequence.view?.hintText ?? ""
    }

    TileGrid {
        id: steps
        width: parent.width
        maxTile: Theme.sequenceStepTile
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: sequence.view?.steps ?? null
            PuzzleTile {
                size: steps.tileSize
                emoji: sequence.view?.pictures ?? true
            }
        }
    }

    TileGrid {
        id: choices
        width: parent.width
        maxTile: Theme.sequenceChoiceTile
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: sequence.view?.choices ?? null
            PuzzleTile {
                size: choices.tileSize
                emoji: sequence.view?.pictures ?? true
                onTapped: sequence.view.choose(tileId)
            }
        }
    }
}
