import QtQuick
import Snoopwick

// Spot the difference: the picture before and the one after, where the child taps; side by
// side when there is room, otherwise one above the other.
PuzzleView {
    id: spot

    property SpotDifferenceViewModel view: null
    readonly property bool sideBySide: width > Theme.picturesSideBySideFrom
    readonly property real pictureWidth: sideBySide ? (width - Theme.spacingL) / 2 : width
    // The height left to each picture, or 0 when the screen sets none.
    readonly property real pictureHeight: availableHeight <= 0 ? 0
        : sideBySide ? availableHeight - instruction.height - spacing
                     : (availableHeight - instruction.height - 2 * spacing) / 2


    PuzzleInstruction {
        id: instruction
        sentence: spot.view?.instruction ?? ""
    }

    Grid {
        columns: spot.sideBySide ? 2 : 1
        spacing: Theme.spacingL

        SpotDifferencePicture {
            width: spot.pictureWidth
            maxHeight: spot.pictureHeight
            title: "Before"
            tiles: spot.view?.before ?? null
            columns: spot.view?.columns ?? 0
        }
        SpotDifferencePicture {
            width: spot.pictureWidth
            maxHeight: spot.pictureHeight
            title: "After — tap here"
            tiles: spot.view?.after ?? null
            columns: spot.view?.columns ?? 0
            onTileTapped: tileId => spot.view.tapAfter(tileId)
        }
    }
}
