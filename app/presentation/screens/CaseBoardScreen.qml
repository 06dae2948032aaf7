pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Snoopwick

// The child's home screen: every case of every playable pack, the detective's stars, and the
// ways to the collection and the grown-ups' area. It stays at the root of the navigation.
FocusScope {
    id: screen

    // The game's page stack, whose root page holds this board.
    property AppNavigation navigation
    // The page that opens a case, given its caseId: a Component or the URL of its file, loaded
    // only when the first case opens; without one, cases stay closed.
    property var briefingScreen: Qt.resolvedUrl("BriefingScreen.qml")

    CaseBoardViewModel {
        id: boardModel
        columns: grid.columns
    }

    CaseGridLayout {
        id: grid
        availableWidth: cases.width - 2 * Theme.spacingL
    }

    function openCase(caseId) {
        if (caseId !== "" && navigation && briefingScreen)
            navigation.kidRoute(briefingScreen, { caseId: caseId })
    }

    function openParentArea() {
        parentGate.active = true
        const gate = parentGate.item as ParentGate
        gate.showParentGate(function (passed) {
            // Only from the board itself: nothing may have been opened over it meanwhile.
            if (passed && navigation && navigation.depth === 1)
                navigation.kidRoute(Qt.resolvedUrl("parent/ParentAreaScreen.qml"))
        })
    }

    FirstFrame {
        id: boardDrawn
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    BoardTopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        wornEmoji: boardModel.wornEmoji
        title: boardModel.title
        statsLine: boardModel.statsLine
        statsAnnouncement: boardModel.statsAnnouncement
        onCollectionRequested: if (screen.navigation)
                                   screen.navigation.kidRoute(Qt.resolvedUrl("CollectionScreen.qml"))
        onParentAreaRequested: screen.openParentArea()
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        BusyRing {
            objectName: "board-loading"
            anchors.centerIn: parent
            visible: boardModel.status === CaseBoardViewModel.Loading
            size: Theme.loadingRing
            color: Theme.navy
            Accessible.name: "Loading"
        }

        ColumnLayout {
            objectName: "board-failed"
            anchors.centerIn: parent
            visible: boardModel.status === CaseBoardViewModel.Failed
            spacing: Theme.spacingL

            EmojiText {
                Layout.alignment: Qt.AlignHCenter
                text: "😵"
                size: Theme.emojiHuge
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "The case files got mixed up!"
                font: Theme.titleLarge
                color: Theme.ink
            }
            KidButton {
                objectName: "board-try-again"
                Layout.alignment: Qt.AlignHCenter
                text: "Try again"
                pressAction: boardModel.reload
            }
        }

        // One list of rows (the heading, then per pack its header and its rows of cards), so that
        // only the rows near the screen exist and hold pictures however many packs there are.
        AppListView {
            id: cases
            objectName: "board-cases"
            anchors.fill: parent
            visible: boardModel.status === CaseBoardViewModel.Ready
            model: boardModel.rows
            reuseItems: true
            // Rows of half a screen above and below stay made, for smooth scrolling: from the
            // board's first frame on, which makes only the rows that it shows.
            cacheBuffer: boardDrawn.drawn ? Math.max(0, height / 2) : 0
            topMargin: Theme.spacingXl
            bottomMargin: Theme.spacingXxl
            // Always draggable, also when the list is shorter than the screen.
            boundsBehavior: Flickable.DragAndOvershootBounds

            delegate: Item {
                id: row

                required property int index
                required property int kind
                required property string packId
                required property string packTitle
                required property string solvedLine
                required property bool badgeEarned
                required property int firstCard
                required property int cardCount

                width: cases.width
                height: content.implicitHeight

                onParentChanged: if (parent) cases.keepInTabOrder(row, index)
                ListView.onReused: cases.keepInTabOrder(row, index)

                // What the row is: the heading, a pack's header or a row of cards (a repeater
                // of one or none for each, which makes only what the row shows).
                Column {
                    id: content
                    x: (row.width - width) / 2
                    width: grid.gridWidth

                    Repeater {
                        model: row.kind === CaseBoardRows.Heading ? 1 : 0
                        Item {
                            width: content.width
                            height: heading.implicitHeight + Theme.spacingL
                            BoardHeading {
                                id: heading
                                width: content.width
                                randomUnlocked: boardModel.randomUnlocked
                                randomHint: boardModel.randomHint
                                onRandomRequested: screen.openCase(boardModel.pickRandomCase())
                            }
                        }
                    }

                    Repeater {
                        model: row.kind === CaseBoardRows.Pack ? 1 : 0
                        Item {
                            width: content.width
                            height: header.implicitHeight + Theme.spacingS + Theme.spacingM
                            PackHeading {
                                id: header
                                y: Theme.spacingS
                                width: content.width
                                packId: row.packId
                                title: row.packTitle
                                solvedLine: row.solvedLine
                                badgeEarned: row.badgeEarned
                            }
                        }
                    }

                    Repeater {
                        model: row.kind === CaseBoardRows.Cards ? 1 : 0
                        Row {
                            objectName: "pack-grid-" + row.packId
                            // For the end-to-end tests: how many cards a row holds.
                            readonly property int columns: grid.columns
                            bottomPadding: grid.spacing
                            spacing: grid.spacing

                            Repeater {
                                model: CaseCardRange {
                                    cards: boardModel.cards
                                    first: row.firstCard
                                    count: row.cardCount
                                }
                                CaseCard {
                                    id: card
                                    width: grid.cardWidth
                                    height: grid.cardHeight
                                    onClicked: screen.openCase(card.caseId)
                                    onFavouriteToggled: boardModel.toggleFavourite(card.caseId)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Made when it is first asked for: the board's first frame does not lay out a dialog that it
    // does not show.
    Loader {
        id: parentGate
        anchors.fill: parent
        active: false
        source: Qt.resolvedUrl("parent/ParentGate.qml")
    }
}
