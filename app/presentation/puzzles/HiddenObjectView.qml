pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// Hidden object: the chips of the things to find, which turn green with the name struck through
// once found, and the scene to search.
PuzzleView {
    id: hidden

    property HiddenObjectViewModel view: null


    PuzzleInstruction {
        id: instruction
        sentence: hidden.view?.instruction ?? ""
    }

    Flow {
        id: chips
        width: parent.width
        spacing: Theme.spacingS

        Repeater {
            model: hidden.view?.chips ?? null

            Rectangle {
                id: chip

                required property string emoji
                required property string name
                required property bool found
                readonly property int look: found ? TileState.Correct : TileState.Normal

                width: chipText.implicitWidth + 2 * Theme.spacingM
                height: chipText.implicitHeight + 2 * Theme.spacingS
                radius: height / 2
                color: Theme.tileFaces[look]
                border.color: Theme.tileBorders[look]
                border.width: Theme.tileBorderWidths[look]
                Accessible.role: Accessible.StaticText
                Accessible.name: name + (found ? ", found" : "")

                Row {
                    id: chipText
                    anchors.centerIn: parent
                    spacing: Theme.spacingXs

                    EmojiText {
                        text: chip.emoji
                        size: Theme.bodyLarge.pixelSize
                    }
                    BodyText {
                        text: chip.name
                        font.strikeout: chip.found
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }

    TileGrid {
        id: scene
        width: parent.width
        columns: hidden.view?.columns ?? 0
        maxTile: Theme.hiddenObjectTile
        maxHeight: hidden.availableHeight > 0
                   ? hidden.availableHeight - instruction.height - chips.height - 2 * hidden.spacing : 0
        minTile: Theme.minTile
        spacing: Theme.tileSpacing

        Repeater {
            model: hidden.view?.scene ?? null
            PuzzleTile {
                size: scene.tileSize
                onTapped: hidden.view.tapCell(tileId)
            }
        }
    }
}
