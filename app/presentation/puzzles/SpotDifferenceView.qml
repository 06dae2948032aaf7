import QtQuick
import Snoopwick

// Spot the difference: the picture before and the one after, where the child taps; side by
// side when there is room, otherwise one above the other.
Column {
    id: spot

    property SpotDifferenceViewModel view: null
    readonly property bool sideBySide: width > Theme.picturesSideBySideFrom
    readonly property real pictureWidth: sideBySide ? (width - Theme.spacingL) / 2 : width

    spacing: Theme.spacingL

    PuzzleInstruction {
        text: spot.view?.instruction ?? ""
    }

    Grid {
        columns: spot.sideBySide ? 2 : 1
        spacing: Theme.spacingL

        SpotDifferencePicture {
            width: spot.pictureWidth
            title: "Before"
            tiles: spot.view?.before ?? null
            columns: spot.view?.columns ?? 0
        }
        SpotDifferencePicture {
            width: spot.pictureWidth
            title: "After — tap here"
            tiles: spot.view?.after ?? null
            columns: spot.view?.columns ?? 0
            onTileTapped: tileId => spot.view.tapAfter(tileId)
        }
    }
}
