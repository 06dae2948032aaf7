pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// "Who did it?": what the witnesses said, and the suspects to choose from.
Column {
    id: logic

    property LogicViewModel view: null

    spacing: Theme.spacingL

    PuzzleInstruction {
        text: logic.view?.instruction ?? ""
    }

    AppCard {
        width: parent.width

        Column {
            width: parent.width
            spacing: Theme.spacingS

            Repeater {
                model: logic.view?.statements ?? []
                BodyText {
                    required property string modelData
                    width: parent.width
                    text: modelData
                }
            }
        }
    }

    TileGrid {
        id: cards
        width: parent.width
        maxTile: Theme.suspectCardWidth
        spacing: Theme.spacingM

        Repeater {
            model: logic.view?.suspects ?? null
            SuspectCard {
                required property int index
                required property var model
                row: model
                number: index + 1
                onTapped: logic.view.tapSuspect(number)
            }
        }
    }
}
