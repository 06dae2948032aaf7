pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// Counting: the question, the pictures to count and a button for each answer.
PuzzleView {
    id: counting

    property CountingViewModel view: null


    PuzzleInstruction {
        sentence: counting.view?.instruction ?? ""
    }

    PuzzleHint {
        text: counting.view?.hintText ?? ""
    }

    TileGrid {
        id: pictures
        width: parent.width
        maxTile: Theme.countingPictureTile
        spacing: Theme.tileSpacing

        Repeater {
            model: counting.view?.pictures ?? null
            PuzzleTile {
                size: pictures.tileSize
            }
        }
    }

    TileGrid {
        id: answers
        width: parent.width
        maxTile: Theme.countingAnswerTile
        spacing: Theme.tileSpacing

        Repeater {
            model: counting.view?.answers ?? null
            PuzzleTile {
                size: answers.tileSize
                emoji: false
                onTapped: counting.view.chooseAnswer(tileId)
            }
        }
    }
}
