pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// Sorting: the pictures still to sort, which can be chosen and then put in a basket, or dragged
// onto one, and the baskets. An item around the column carries the dragged copy of a picture,
// which the column would otherwise place among its rows.
Item {
    id: sorting

    property SortingViewModel view: null

    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: parent.width
        spacing: Theme.spacingL

        PuzzleInstruction {
            sentence: sorting.view?.instruction ?? ""
        }

        TileGrid {
            id: pictures
            width: parent.width
            maxTile: Theme.sortingPictureTile
            spacing: Theme.tileSpacing

            Repeater {
                model: sorting.view?.pictures ?? null
                PuzzleTile {
                    id: picture
                    size: pictures.tileSize
                    opacity: dragging.active ? Theme.draggedOpacity : 1
                    onTapped: sorting.view.choosePicture(tileId)

                    DragHandler {
                        id: dragging
                        target: null
                        onActiveChanged: active ? copy.Drag.start() : copy.Drag.drop()
                    }
                    // What follows the pointer while the picture itself stays in its place.
                    EmojiText {
                        id: copy
                        readonly property int tileId: picture.tileId
                        readonly property point pointer: sorting.mapFromItem(null, dragging.centroid.scenePosition)
                        parent: sorting
                        visible: dragging.active
                        z: 1
                        x: pointer.x - width / 2
                        y: pointer.y - height / 2
                        // Loaded only while it is shown: most pictures are never dragged.
                        text: dragging.active ? picture.text : ""
                        size: picture.size * 0.6
                        Drag.keys: ["puzzle-picture"]
                        Drag.hotSpot.x: width / 2
                        Drag.hotSpot.y: height / 2
                    }
                }
            }
        }

        TileGrid {
            id: baskets
            width: parent.width
            maxTile: Theme.basketMinWidth
            spacing: Theme.spacingM

            Repeater {
                model: sorting.view?.baskets ?? null
                SortingBasket {
                    required property int index
                    required property var model
                    row: model
                    number: index + 1
                    onTapped: sorting.view.tapBasket(number)
                    // After the drop has ended, as the picture may leave the rows.
                    onPictureDropped: tileId => Qt.callLater(sorting.view.dropPicture, tileId, number)
                }
            }
        }

        PuzzleHint {
            text: sorting.view?.hintText ?? ""
        }
    }
}
