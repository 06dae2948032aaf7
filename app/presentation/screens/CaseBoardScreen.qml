import QtQuick
import QtQuick.Layouts
import Snoopwick

// The child's home screen: every case of every playable pack, the detective's stars, and the
// ways to the collection and the grown-ups' area. It stays at the root of the navigation.
FocusScope {
    id: screen

    // The game's page stack, whose root page holds this board.
    property AppNavigation navigation
    // The page that opens a case, given its caseId; without one, cases stay closed.
    property Component briefingScreen: null

    CaseBoardViewModel {
        id: boardModel
    }

    function openCase(caseId) {
        if (navigation && briefingScreen)
            navigation.kidRoute(briefingScreen, { caseId: caseId }, boardModel.reduceMotion())
    }

    function openRandomCase() {
        const caseId = boardModel.pickRandomCase()
        if (caseId !== "") openCase(caseId)
    }

    function openParentArea() {
        parentGate.showParentGate(function (passed) {
            // Only from the board itself: nothing may have been opened over it meanwhile.
            if (passed && navigation && navigation.depth === 1)
                navigation.openPage(Qt.resolvedUrl("parent/ParentAreaScreen.qml"))
        })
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
        onCollectionRequested: if (screen.navigation) screen.navigation.kidRoute(collectionScreen, {}, boardModel.reduceMotion())
        onParentAreaRequested: screen.openParentArea()
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Icon {
            objectName: "board-loading"
            anchors.centerIn: parent
            visible: boardModel.status === "loading"
            glyph: Icons.refresh
            size: 56
            color: Theme.navy
            Accessible.ignored: false
            Accessible.role: Accessible.Animation
            Accessible.name: "Loading"
            RotationAnimator on rotation {
                running: boardModel.status === "loading"
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }

        ColumnLayout {
            objectName: "board-failed"
            anchors.centerIn: parent
            visible: boardModel.status === "failed"
            spacing: Theme.spacingL

            EmojiText {
                Layout.alignment: Qt.AlignHCenter
                text: "😵"
                size: 56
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

        ScrollPage {
            id: cases
            objectName: "board-cases"
            anchors.fill: parent
            visible: boardModel.status === "ready"
            // Always draggable, also when the list is shorter than the screen.
            boundsBehavior: Flickable.DragAndOvershootBounds
            contentHeight: list.implicitHeight

            Column {
                id: list
                width: cases.width
                topPadding: Theme.spacingXl
                bottomPadding: Theme.spacingHuge
                spacing: Theme.spacingXl

                // The Random Mystery button or its hint beside the title, below it when narrow.
                Item {
                    id: heading
                    readonly property Item action: boardModel.randomUnlocked ? randomButton : lockedHint
                    readonly property bool stacked: headingTitle.implicitWidth + Theme.spacingL + action.implicitWidth > width
                    width: Math.min(Theme.boardWidth, cases.width - 2 * Theme.spacingL)
                    x: (cases.width - width) / 2
                    implicitHeight: stacked ? headingTitle.height + Theme.spacingM + action.implicitHeight
                                            : Math.max(headingTitle.height, action.implicitHeight)

                    Text {
                        id: headingTitle
                        height: 64
                        verticalAlignment: Text.AlignVCenter
                        text: "Pick a mystery!"
                        font: Theme.headlineMedium
                        color: Theme.ink
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }

                    Item {
                        x: heading.stacked ? 0 : headingTitle.implicitWidth + Theme.spacingL
                        y: heading.stacked ? headingTitle.height + Theme.spacingM : (headingTitle.height - height) / 2
                        width: heading.action.implicitWidth
                        height: heading.action.implicitHeight

                        KidButton {
                            id: randomButton
                            objectName: "board-random"
                            visible: boardModel.randomUnlocked
                            text: "Random Mystery"
                            iconGlyph: Icons.dice
                            color: Theme.teal
                            pressAction: screen.openRandomCase
                        }
                        Rectangle {
                            id: lockedHint
                            objectName: "board-random-locked"
                            visible: !boardModel.randomUnlocked
                            implicitWidth: lockedRow.implicitWidth + Theme.spacingXl
                            implicitHeight: 48
                            radius: Theme.radiusM
                            color: Theme.white
                            border.width: Theme.cardBorder
                            border.color: Theme.cardEdge
                            Accessible.role: Accessible.StaticText
                            Accessible.name: boardModel.randomHint

                            Row {
                                id: lockedRow
                                anchors.centerIn: parent
                                spacing: Theme.spacingS
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    glyph: Icons.lockClock
                                    size: 22
                                    color: Theme.slate
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: boardModel.randomHint
                                    font: Theme.bodyMedium
                                    color: Theme.ink
                                    Accessible.ignored: true
                                }
                            }
                        }
                    }
                }

                Repeater {
                    model: boardModel.sections
                    PackSection {
                        required property var modelData
                        x: Theme.spacingL
                        width: cases.width - 2 * Theme.spacingL
                        info: modelData
                        packState: boardModel.packStates[modelData.packId]
                        caseStates: boardModel.caseStates
                        onCaseOpened: caseId => screen.openCase(caseId)
                        onFavouriteToggled: caseId => boardModel.toggleFavourite(caseId)
                    }
                }
            }
        }
    }

    ParentGate {
        id: parentGate
        anchors.fill: parent
    }

    Component {
        id: collectionScreen
        CollectionScreen {}
    }
}
