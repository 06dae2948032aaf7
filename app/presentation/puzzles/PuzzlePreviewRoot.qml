import QtQuick
import Snoopwick

// The root of the authors' preview: the puzzle screen alone, over an empty page; what it closes
// with ends the program (see PuzzlePreview).
FocusScope {
    id: root

    property PuzzlePreview preview: null

    anchors.fill: parent
    focus: true

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Component {
        id: puzzleScreen
        PuzzleScreen {}
    }

    AppNavigation {
        id: navigation
        anchors.fill: parent
        focus: true
        reduceMotion: true
        initialItem: Item {}
        Component.onCompleted: {
            if (root.preview)
                navigation.kidRoute(puzzleScreen, { opening: root.preview.opening }, root,
                                    result => root.preview.finish(result))
        }
    }
}
