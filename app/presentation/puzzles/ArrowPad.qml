import QtQuick
import QtQuick.Templates as T
import Snoopwick

// Four round arrow buttons in a cross, Up on top, Left and Right apart in the middle, Down below;
// each press is one step of the maze in its direction. A click leaves the keyboard focus where
// it was (on the maze), so that the arrow keys keep steering after it.
Grid {
    id: pad

    signal stepped(int dx, int dy)

    columns: 3

    component ArrowButton: T.Button {
        id: button

        property string glyph
        property string tip

        width: Theme.arrowButton
        height: Theme.arrowButton
        focusPolicy: Qt.TabFocus
        Accessible.name: tip

        contentItem: Icon {
            glyph: button.glyph
            size: Theme.arrowIcon
            color: Theme.white
        }
        background: Rectangle {
            radius: width / 2
            color: Theme.navy

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: button.down ? Theme.pressedOnDark : button.hovered ? Theme.hoveredOnDark
                                                                          : "transparent"
            }
            FocusRing {
                shown: button.visualFocus
                controlRadius: width / 2
            }
        }
        Hint {
            text: button.tip
        }
    }
    component Gap: Item {
        width: Theme.arrowButton
        height: Theme.arrowButton
    }

    Gap {}
    ArrowButton {
        objectName: "puzzle-arrow-up"
        glyph: Icons.arrowUpward
        tip: "Up"
        onClicked: pad.stepped(0, -1)
    }
    Gap {}
    ArrowButton {
        objectName: "puzzle-arrow-left"
        glyph: Icons.arrowBack
        tip: "Left"
        onClicked: pad.stepped(-1, 0)
    }
    Gap {}
    ArrowButton {
        objectName: "puzzle-arrow-right"
        glyph: Icons.arrowForward
        tip: "Right"
        onClicked: pad.stepped(1, 0)
    }
    Gap {}
    ArrowButton {
        objectName: "puzzle-arrow-down"
        glyph: Icons.arrowDownward
        tip: "Down"
        onClicked: pad.stepped(0, 1)
    }
    Gap {}
}
