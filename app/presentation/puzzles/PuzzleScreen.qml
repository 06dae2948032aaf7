import QtQuick
import QtQuick.Templates as T
import Snoopwick

// One puzzle of the case: the case's note, the hint and "New puzzle" buttons, the caption of what
// just happened, and the puzzle's view, or, once solved, the clue to collect. A page of the game's
// page stack: "Collect my clue" closes it with the puzzle's result, the back button without one.
Rectangle {
    id: screen

    // What the opener passed: the puzzle to deal and the pack whose cues play.
    property puzzleOpening opening
    readonly property AppNavigation navigation: T.StackView.view as AppNavigation
    // Read by the automation snapshot while it is on.
    readonly property var automationRecord: puzzle.automationRecord

    color: Theme.pageBackground

    PuzzleScreenViewModel {
        id: puzzle
        opening: screen.opening
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: puzzle.title
        showsBack: true
        onBackClicked: {
            puzzle.leave()
            if (screen.navigation) screen.navigation.closePage()
        }
    }

    ScrollPage {
        id: page

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 2 * Theme.spacingXl

        ContentWidth {
            id: content
            x: Theme.spacingXl
            y: Theme.spacingXl
            width: page.width - 2 * Theme.spacingXl
            maxWidth: Theme.puzzleWidth

            Column {
                id: column
                width: parent.width
                spacing: Theme.spacingL

                // The note, and beside it the speaker that says the note and the view's task.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacingS

                    BodyText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, column.width - (hearTask.visible ? hearTask.width + Theme.spacingS : 0))
                        text: puzzle.caseNote
                        font.italic: true
                        horizontalAlignment: Text.AlignHCenter
                    }
                    SpeakerButton {
                        id: hearTask
                        objectName: "puzzle-hear"
                        anchors.verticalCenter: parent.verticalCenter
                        text: puzzle.spokenTask
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !puzzle.solved
                    spacing: Theme.spacingM

                    FilledButton {
                        objectName: "puzzle-hint"
                        text: puzzle.hintButtonLabel
                        iconGlyph: Icons.lightbulb
                        color: Theme.teal
                        enabled: puzzle.canTakeHint
                        onClicked: puzzle.takeHint()
                    }
                    FilledButton {
                        objectName: "puzzle-new"
                        text: "New puzzle"
                        iconGlyph: Icons.refresh
                        onClicked: puzzle.newPuzzle()
                    }
                }

                // An alert for screen readers, which say it again whenever its words change.
                SpeechPanel {
                    objectName: "puzzle-caption"
                    width: parent.width
                    visible: puzzle.showsCaption
                    text: puzzle.caption
                    emoji: puzzle.captionEmoji
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }

                // Made once the puzzle is solved: a page that opens shows the puzzle.
                Loader {
                    width: parent.width
                    visible: puzzle.solved
                    active: visible
                    sourceComponent: Column {
                        spacing: Theme.spacingL

                        EmojiText {
                            width: parent.width
                            text: "🎉🔍🎉"
                            size: Theme.emojiGiant
                        }
                        Heading {
                            width: parent.width
                            text: "Brilliant detective work!"
                            font: Theme.headlineMedium
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                        }
                        KidButton {
                            objectName: "puzzle-collect"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Collect my clue"
                            iconGlyph: Icons.inventory
                            pressAction: () => {
                                const result = puzzle.collect()
                                if (screen.navigation) screen.navigation.closePage(result)
                            }
                        }
                    }
                }

                // The view of the current attempt: a new attempt brings a new view, with play of
                // its own; a hint only changes what the view shows.
                Loader {
                    id: viewLoader
                    width: parent.width
                    active: !puzzle.solved
                    // The view takes the height that the page has left under the chrome above.
                    Binding {
                        target: viewLoader.item as PuzzleView
                        property: "availableHeight"
                        value: page.height - 2 * Theme.spacingXl - viewLoader.y
                    }
                    Connections {
                        target: puzzle
                        function onViewChanged() { viewLoader.showView() }
                    }
                    // The view is made at its width, so that its tiles are laid out only once.
                    function showView() {
                        if (puzzle.view) setSource(puzzle.viewSource, { view: puzzle.view, width: width })
                        else source = ""
                    }
                    Component.onCompleted: showView()
                }
            }
        }
    }
}
