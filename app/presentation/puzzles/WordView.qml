pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// The word scramble: the answer's slots, the scrambled letters and "Undo letter".
PuzzleView {
    id: word

    property WordViewModel view: null


    PuzzleInstruction {
        sentence: word.view?.instruction ?? ""
    }

    TileGrid {
        id: answerRow
        width: parent.width
        columns: word.view?.wordLength ?? 0
        maxTile: Theme.wordSlotTile
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: word.view?.answerSlots ?? null
            PuzzleTile {
                size: answerRow.tileSize
                emoji: false
            }
        }
    }

    TileGrid {
        id: letterRow
        width: parent.width
        columns: word.view?.wordLength ?? 0
        maxTile: Theme.wordLetterTile
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: word.view?.letters ?? null
            PuzzleTile {
                size: letterRow.tileSize
                emoji: false
                onTapped: word.view.tapLetter(tileId)
            }
        }
    }

    FilledButton {
        objectName: "puzzle-undo"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Undo letter"
        iconGlyph: Icons.backspace
        enabled: word.view?.canUndo ?? false
        onClicked: word.view.undo()
    }
}
