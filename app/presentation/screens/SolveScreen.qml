pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The last screen of a case: the evidence board, where the found clues are pinned and what really
// happened is named, and then the reveal. Going back from the reveal, like its own button, leads
// to the case board (the investigation closes behind it).
Rectangle {
    id: screen

    // What the investigation passes: the pack and the running case session.
    property var caseInPlay
    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    function close() {
        solveModel.leave()
        navigation.closePage()
    }

    color: Theme.pageBackground

    SolveViewModel {
        id: solveModel
        caseInPlay: screen.caseInPlay
        onProgressNotSaved: message => Toasts.showToast(message, true)
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: solveModel.revealed ? "Case solved!" : "Evidence board"
        showsBack: true
        onBackClicked: screen.close()
    }

    ScrollPage {
        id: page

        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: (solveModel.revealed ? reveal.implicitHeight : board.height) + 2 * Theme.spacingXl

        TwoColumnLayout {
            id: layout
            availableWidth: page.width - 2 * Theme.spacingXl
            maxWidth: Theme.boardWidth
        }

        // The evidence board: the clue cards, and beside them (or below, where the window is
        // narrow) the question with its answers once every clue is pinned.
        Column {
            id: board
            x: (page.width - width) / 2
            y: Theme.spacingXl
            width: layout.width
            visible: !solveModel.revealed
            spacing: Theme.spacingXl

            Text {
                width: parent.width
                text: "Tap each clue to pin it to the board."
                font: Theme.headlineSmall
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            Item {
                width: parent.width
                readonly property real answersHeight: answers.visible ? answers.height : 0
                height: layout.sideBySide ? Math.max(cardFlow.height, answersHeight)
                                          : cardFlow.height + (answers.visible ? layout.gap : 0) + answersHeight

                // The cards as a block, centred on a narrow window; a short last row starts at the
                // block's left. Beside them the answers take the rest of the row.
                Flow {
                    id: cardFlow
                    readonly property real cardWidth: Theme.clueCardWidth
                    readonly property int perRow: Math.max(1, Math.floor((layout.leadingWidth + spacing) / (cardWidth + spacing)))
                    readonly property int shownPerRow: Math.min(perRow, Math.max(1, cards.count))
                    x: layout.sideBySide ? 0 : (parent.width - width) / 2
                    width: shownPerRow * cardWidth + (shownPerRow - 1) * spacing
                    spacing: Theme.spacingL

                    Repeater {
                        id: cards
                        model: solveModel.clueCards

                        ClueCard {
                            id: clueCard
                            required property int index
                            required property int clue
                            required text
                            required pinned
                            required marked
                            required property string label

                            objectName: "clue-card-" + (clueCard.index + 1)
                            Accessible.name: clueCard.label
                            onClicked: solveModel.pin(clueCard.clue)
                        }
                    }
                }

                Column {
                    id: answers
                    x: layout.sideBySide ? cardFlow.width + layout.gap : 0
                    y: layout.sideBySide ? 0 : cardFlow.height + layout.gap
                    width: parent.width - x
                    visible: solveModel.answersOffered
                    spacing: Theme.spacingL

                    Heading {
                        objectName: "solve-question"
                        width: parent.width
                        text: "What really happened?"
                        font: Theme.headlineSmall
                        horizontalAlignment: Text.AlignHCenter
                    }

                    Repeater {
                        model: solveModel.answers

                        // The answer, and beside it the speaker that says it without choosing it.
                        Item {
                            id: answerRow
                            required property int index
                            required property string text
                            required property string shown
                            required property bool tried
                            required property string label

                            width: parent.width
                            height: answerButton.height

                            AnswerButton {
                                id: answerButton
                                objectName: "answer-" + (answerRow.index + 1)
                                width: parent.width - (answerHear.visible ? answerHear.width + Theme.spacingS : 0)
                                text: answerRow.shown
                                tried: answerRow.tried
                                Accessible.name: answerRow.label
                                onClicked: solveModel.accuse(answerRow.index)
                            }
                            SpeakerButton {
                                id: answerHear
                                objectName: "answer-" + (answerRow.index + 1) + "-hear"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: answerRow.text
                            }
                        }
                    }

                    SpeechPanel {
                        objectName: "solve-hint"
                        width: parent.width
                        visible: solveModel.showsHint
                        text: solveModel.hint
                        emoji: "🤔"
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                }
            }
        }

        ContentWidth {
            id: reveal
            x: Theme.spacingXl
            y: Theme.spacingXl
            width: page.width - 2 * Theme.spacingXl
            maxWidth: Theme.formWidth
            visible: solveModel.revealed

            CaseReveal {
                width: parent.width
                solve: solveModel
                onBackRequested: screen.close()
            }
        }
    }
}
