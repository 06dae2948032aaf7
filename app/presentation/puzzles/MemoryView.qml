pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// Memory: the cards in the record's columns, turned two at a time.
Column {
    id: memory

    property MemoryViewModel view: null

    spacing: Theme.spacingL

    PuzzleInstruction {
        text: memory.view?.instruction ?? ""
    }

    TileGrid {
        id: cards
        width: parent.width
        columns: memory.view?.columns ?? 0
        maxTile: Theme.memoryCardTile
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: memory.view?.cards ?? null
            PuzzleTile {
                required property var model
                row: model
                size: cards.tileSize
                onTapped: memory.view.tapCard(row.tileId)
            }
        }
    }
}
