import QtQuick
import Snoopwick

// The maze: the drawing, steered by taps beside the detective and by the arrow keys (it takes the
// keyboard as soon as it is shown), and the arrow pad below it.
Column {
    id: maze

    property MazeViewModel view: null

    spacing: Theme.spacingL

    PuzzleInstruction {
        text: maze.view?.instruction ?? ""
    }

    Rectangle {
        readonly property real side: Math.max(Theme.mazeMinSide, Math.min(maze.width, Theme.mazeMaxSide))

        anchors.horizontalCenter: parent.horizontalCenter
        width: side
        height: side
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
        anchors.horizontalCenter: parent.horizontalCenter
        onStepped: (dx, dy) => maze.view.step(dx, dy)
    }
}
