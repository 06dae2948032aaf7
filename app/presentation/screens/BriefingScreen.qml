import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A case read aloud before the search: its scene, title, place, the briefing and the narration.
// "Start investigating!" puts the investigation in its place, so going back from there leads to
// the case board.
Rectangle {
    id: screen

    property string caseId
    // The page that carries the case on, given the caseId. It outlives this page, so it must not
    // be made in this page's context: a file's address (the navigation makes it in its own) or a
    // Component declared somewhere that stays.
    property var investigationScreen: Qt.resolvedUrl("InvestigationScreen.qml")
    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    function startInvestigating() {
        briefing.leave()
        navigation.replaceKidRoute(investigationAhead.take(), { caseId: caseId })
    }

    function close() {
        briefing.leave()
        navigation.closePage()
    }

    color: Theme.pageBackground

    BriefingViewModel {
        id: briefing
        caseId: screen.caseId
    }

    // The investigation is made while the briefing is read, so that it comes at once.
    PageAhead {
        id: investigationAhead
        navigation: screen.navigation
        screen: screen.investigationScreen
        properties: ({ caseId: screen.caseId })
    }

    FirstFrame {
        onShown: {
            briefing.begin()
            if (briefing.available) investigationAhead.make()
        }
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: briefing.barTitle
        showsBack: true
        onBackClicked: screen.close()
    }

    Item {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        CaseNotAvailable {
            visible: !briefing.available
            text: briefing.notAvailableLine
        }

        ScrollPage {
            id: page
            anchors.fill: parent
            visible: briefing.available
            contentHeight: content.height + 2 * Theme.spacingXl

            TwoColumnLayout {
                id: layout
                availableWidth: page.width - 2 * Theme.spacingXl
                availableHeight: page.height - 2 * Theme.spacingXl
                maxWidth: Theme.boardWidth
            }

            Item {
                id: content
                x: (page.width - width) / 2
                y: Theme.spacingXl
                width: layout.width
                height: layout.sideBySide ? Math.max(scene.height, details.implicitHeight)
                                          : scene.height + layout.gap + details.implicitHeight

                ScenePicture {
                    id: scene
                    objectName: "briefing-scene"
                    width: layout.leadingWidth
                    height: implicitHeight
                    pack: briefing.pack
                    path: briefing.scenePicture
                    label: briefing.sceneLabel
                }

                Column {
                    id: details
                    x: layout.sideBySide ? layout.leadingWidth + layout.gap : 0
                    y: layout.sideBySide ? 0 : scene.height + layout.gap
                    width: layout.trailingWidth
                    spacing: Theme.spacingL

                    Heading {
                        objectName: "briefing-title"
                        width: parent.width
                        text: briefing.title
                        font: Theme.headlineMedium
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: briefing.locationLine
                        font: Theme.bodyLarge
                        color: Theme.slate
                        wrapMode: Text.Wrap
                    }
                    SpeechPanel {
                        objectName: "briefing-text"
                        width: parent.width
                        text: briefing.briefing
                        emoji: "📜"
                        speakKey: "briefing-read-aloud"
                        speakAction: briefing.offersReadAloud ? briefing.readAloud : null
                    }
                    BodyText {
                        objectName: "briefing-narration"
                        width: parent.width
                        visible: briefing.showsNarration
                        text: briefing.narrationLine
                        font.italic: true
                        color: Theme.navy
                    }
                    KidButton {
                        objectName: "briefing-start"
                        text: "Start investigating!"
                        iconGlyph: Icons.search
                        pressAction: screen.startInvestigating
                    }
                }
            }
        }
    }
}
