pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The search of a case: the scene with its spots, the caption of what was said, and the case
// notebook, whose steps open the case's puzzles one after the other and then the evidence board.
// When the evidence board comes back with the case solved, this screen closes too.
Rectangle {
    id: screen

    property string caseId
    // The page of one puzzle of the case; it closes with { hintsUsed } once the clue is collected.
    property Component puzzleScreen: Component {
        PuzzleScreen {}
    }
    property Component solveScreen: Component {
        SolveScreen {}
    }
    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    function openStep(puzzle) {
        if (puzzle >= 0)
            openPuzzle(puzzle)
        else
            navigation.kidRoute(solveScreen, { caseInPlay: investigationModel.caseInPlay }, screen, () => {
                if (investigationModel.evidenceClosed()) close()
            })
    }

    function openPuzzle(puzzle) {
        navigation.kidRoute(puzzleScreen, investigationModel.puzzleProperties(puzzle), screen, result => {
            if (result !== undefined) investigationModel.puzzleCollected(puzzle, result.hintsUsed)
        })
    }

    function close() {
        investigationModel.leave()
        navigation.closePage()
    }

    color: Theme.pageBackground

    InvestigationViewModel {
        id: investigationModel
        caseId: screen.caseId
        onProgressNotSaved: message => Toasts.showToast(message, true)
    }

    FirstFrame {
        onShown: investigationModel.begin()
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: investigationModel.title
        showsBack: true
        onBackClicked: screen.close()
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        CaseNotAvailable {
            visible: !investigationModel.available
            text: investigationModel.notAvailableLine
        }

        ScrollPage {
            id: page
            anchors.fill: parent
            visible: investigationModel.available
            contentHeight: content.height + 2 * Theme.spacingXl

            TwoColumnLayout {
                id: layout
                availableWidth: page.width - 2 * Theme.spacingXl
                // The scene stands under its task.
                availableHeight: page.height - 2 * Theme.spacingXl - task.height - searching.spacing
                maxWidth: Theme.sceneWidth
            }

            Item {
                id: content
                objectName: layout.sideBySide ? "investigation-side-by-side" : "investigation-stacked"
                x: (page.width - width) / 2
                y: Theme.spacingXl
                width: layout.width
                height: layout.sideBySide ? Math.max(searching.height, notebook.height)
                                          : searching.height + layout.gap + notebook.height

                Column {
                    id: searching
                    width: layout.leadingWidth
                    spacing: Theme.spacingL

                    // The task, and beside it the speaker that says it again.
                    Row {
                        id: task
                        width: parent.width
                        spacing: Theme.spacingS

                        BodyText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, parent.width - (hearTask.visible ? hearTask.width + Theme.spacingS : 0))
                            text: investigationModel.sceneLine
                        }
                        SpeakerButton {
                            id: hearTask
                            objectName: "investigation-hear"
                            anchors.verticalCenter: parent.verticalCenter
                            text: investigationModel.sceneLine
                        }
                    }

                    ScenePicture {
                        id: scene
                        objectName: "investigation-scene"
                        width: parent.width
                        height: implicitHeight
                        pack: investigationModel.pack
                        path: investigationModel.scenePicture
                        label: investigationModel.sceneLabel

                        Repeater {
                            model: investigationModel.spots

                            HotspotButton {
                                id: spot
                                required property int index
                                required property real centreX
                                required property real centreY
                                required bonus
                                required searched
                                required property string label

                                objectName: "hotspot-" + (spot.index + 1)
                                diameter: investigationModel.spotDiameter(scene.width, spot.bonus)
                                // Centred on the spot's place in the picture.
                                x: spot.centreX * scene.width - spot.diameter / 2
                                y: spot.centreY * scene.height - spot.diameter / 2
                                text: spot.label
                                onClicked: investigationModel.tapSpot(spot.index)
                            }
                        }
                    }

                    SpeechPanel {
                        objectName: "investigation-caption"
                        width: parent.width
                        visible: investigationModel.showsCaption
                        text: investigationModel.caption
                        emoji: "🔎"
                    }
                }

                CaseNotebook {
                    id: notebook
                    x: layout.sideBySide ? layout.leadingWidth + layout.gap : 0
                    y: layout.sideBySide ? 0 : searching.height + layout.gap
                    width: layout.trailingWidth
                    investigation: investigationModel
                    onStepOpened: puzzle => screen.openStep(puzzle)
                }
            }
        }
    }
}
