pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// One picture of a spot-the-difference: its heading and its tiles in the record's columns.
Column {
    id: picture

    property alias title: heading.text
    property alias tiles: repeater.model
    property int columns: 0
    // 0: as tall as the tiles that fit the width.
    property real maxHeight: 0

    // Only the tiles of the picture after can be tapped.
    signal tileTapped(int tileId)

    spacing: Theme.spacingS

    Heading {
        id: heading
        width: parent.width
        font: Theme.titleMedium
        horizontalAlignment: Text.AlignHCenter
    }

    TileGrid {
        id: grid
        width: parent.width
        columns: picture.columns
        maxTile: Theme.spotDifferenceTile
        maxHeight: picture.maxHeight > 0 ? picture.maxHeight - heading.height - picture.spacing : 0
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            id: repeater
            PuzzleTile {
                size: grid.tileSize
                onTapped: picture.tileTapped(tileId)
            }
        }
    }
}
