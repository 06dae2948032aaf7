import QtQuick
import Snoopwick

// Spot the difference: the picture before and the one after, where the child taps; side by
// side when there is room, otherwise one above the other.
Column {
    id: spot

    property SpotDifferenceViewModel view: null
    readonly property bool sideBySide: width > Theme.picturesSideBySideFrom

    spacing: Theme.spacingL

    component Picture: Column {
        id: picture

        property alias title: heading.text
        property alias tiles: repeater.model

        width: spot.sideBySide ? (spot.width - Theme.spacingL) / 2 : spot.width
        spacing: Theme.spacingS

        Text {
            id: heading
            width: parent.width
            font: Theme.titleMedium
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TileGrid {
            id: grid
            width: parent.width
            columns: spot.view?.columns ?? 0
            maxTile: Theme.spotDifferenceTile
            minTile: Theme.minTile
            spacing: Theme.tileSpacing

            Repeater {
                id: repeater
                // Only the tiles of the picture after can be tapped.
                PuzzleTile {
                    row: model
                    size: grid.tileSize
                    onTapped: spot.view.tapAfter(row.tileId)
                }
            }
        }
    }

    PuzzleInstruction {
        text: spot.view?.instruction ?? ""
    }

    Grid {
        columns: spot.sideBySide ? 2 : 1
        spacing: Theme.spacingL

        Picture {
            title: "Before"
            tiles: spot.view?.before ?? null
        }
        Picture {
            title: "After — tap here"
            tiles: spot.view?.after ?? null
        }
    }
}
