pragma ComponentBehavior: Bound

import QtQuick
import Snoopwick

// "Who did it?": what the witnesses said, and the suspects to choose from.
PuzzleView {
    id: logic

    property LogicViewModel view: null


    PuzzleInstruction {
        sentence: logic.view?.instruction ?? ""
    }

    AppCard {
        width: parent.width

        // The statements, and beside them the speaker that says them all.
        Item {
            width: parent.width
            implicitHeight: Math.max(statementLines.implicitHeight, statementsHear.visible ? statementsHear.height : 0)

            Column {
                id: statementLines
                width: parent.width - (statementsHear.visible ? statementsHear.width + Theme.spacingS : 0)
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

            SpeakerButton {
                id: statementsHear
                objectName: "puzzle-statements-hear"
                anchors.right: parent.right
                text: logic.view?.spokenStatements ?? ""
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
