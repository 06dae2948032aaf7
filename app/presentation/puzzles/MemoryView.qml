pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// Memory: the cards in the record's columns, turned two at a time.
PuzzleView {
    id: memory

    property MemoryViewModel view: null


    PuzzleInstruction {
        id: instruction
        sentence: memory.view?.instruction ?? ""
    }

    TileGrid {
        id: cards
        width: parent.width
        columns: memory.view?.columns ?? 0
        maxTile: Theme.memoryCardTile
        maxHeight: memory.availableHeight > 0
                   ? memory.availableHeight - instruction.height - memory.spacing : 0
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: memory.view?.cards ?? null
            PuzzleTile {
                size: cards.tileSize
                onTapped: memory.view.tapCard(tileId)
            }
        }
    }
}
