import QtQuick
import Snoopwick

// The maze: the drawing, steered by taps beside the detective and by the arrow keys (it takes the
// keyboard as soon as it is shown), and the arrow pad below it, or beside it where the window is
// short. The square is as big as the width and the height left to it allow.
PuzzleView {
    id: maze

    property MazeViewModel view: null


    PuzzleInstruction {
        id: instruction
        sentence: maze.view?.instruction ?? ""
    }

    MazeFit {
        id: fit
        availableWidth: maze.width
        availableHeight: maze.availableHeight > 0
                         ? maze.availableHeight - instruction.height - maze.spacing : 0
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: fit.padBeside ? 2 : 1
        spacing: Theme.spacingL
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Rectangle {
            width: fit.side
            height: fit.side
            radius: Theme.tileRadius
            color: Theme.white

            MazeDrawing {
                id: drawing

                // Where the detective is, for screen readers and the automation snapshot.
                readonly property string text: maze.view?.spokenLabel ?? ""

                objectName: "puzzle-maze"
                anchors.fill: parent
                view: maze.view
                trailColour: Theme.mazeTrail
                hintColour: Theme.tileBorders[TileState.Hinted]
                wallColour: Theme.navy
                Accessible.role: Accessible.Graphic
                Accessible.name: text
                Accessible.focusable: true

                EmojiText {
                    x: drawing.goalBox.x
                    y: drawing.goalBox.y
                    width: drawing.goalBox.width
                    height: drawing.goalBox.height
                    size: drawing.markSize
                    text: "🔍"
                }
                EmojiText {
                    x: drawing.detectiveBox.x
                    y: drawing.detectiveBox.y
                    width: drawing.detectiveBox.width
                    height: drawing.detectiveBox.height
                    size: drawing.markSize
                    text: "🕵️"
                }
                FocusRing {
                    shown: drawing.activeFocus
                    controlRadius: Theme.tileRadius
                }
            }
        }

        ArrowPad {
            onStepped: (dx, dy) => maze.view.step(dx, dy)
        }
    }
}
