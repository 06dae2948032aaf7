import QtQuick
import QtQuick.Templates as T
import Snoopwick

// "Privacy & terms": what the game does with data, in short, and the ways to the maker's full
// privacy policy and support page.
Rectangle {
    id: screen

    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    color: Theme.pageBackground

    LegalViewModel {
        id: legal
    }

    component LegalSection: Column {
        property alias title: heading.text
        property alias body: bodyText.text

        width: parent.width
        spacing: Theme.spacingS

        Heading {
            id: heading
            width: parent.width
            font: Theme.titleLarge
            wrapMode: Text.Wrap
        }
        BodyText {
            id: bodyText
            width: parent.width
        }
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Privacy & terms"
        showsBack: true
        onBackClicked: screen.navigation.closePage()
    }

    ScrollPage {
        id: page
        objectName: "legal"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.implicitHeight + 2 * Theme.spacingL

        ContentWidth {
            x: Theme.spacingL
            y: Theme.spacingL
            width: page.width - 2 * Theme.spacingL
            maxWidth: Theme.readingWidth

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacingXl

                LegalSection {
                    title: "Privacy in short"
                    body: "Snoopwick has no accounts, no advertising, no analytics and no tracking. It does not use the camera, microphone or location, and children cannot chat, share or upload anything. Game progress, the optional nickname and settings are stored only on this device."
                }
                LegalSection {
                    title: "Read-aloud narration"
                    body: "When narration is on, text is spoken using this device's own text-to-speech voice. The app does not record audio."
                }
                LegalSection {
                    title: "Investigation Packs"
                    body: "Packs of extra mysteries are optional, and only a grown-up can add them, from a pack file in the Parent Area. The app never goes online to fetch them. It accepts only packs signed by Brambleworks and keeps them in its own storage on this device, so they work offline."
                }
                LegalSection {
                    title: "Backups"
                    body: "Backup files are created only when a grown-up chooses to save one, and they contain game progress and settings only."
                }
                LegalSection {
                    title: "Who we are"
                    body: "Snoopwick is made by Oakhurst / Brambleworks."
                }
                Flow {
                    width: parent.width
                    spacing: Theme.spacingM

                    OutlinedButton {
                        objectName: "legal-privacy-policy"
                        text: "Full privacy policy"
                        iconGlyph: Icons.policy
                        onClicked: legal.openPrivacyPolicy()
                    }
                    OutlinedButton {
                        objectName: "legal-support"
                        text: "Contact support"
                        iconGlyph: Icons.supportAgent
                        onClicked: legal.contactSupport()
                    }
                }
                Text {
                    objectName: "legal-version"
                    text: legal.versionLine
                    font: Theme.bodySmall
                    color: Theme.slate
                }
            }
        }
    }

    GrownUpPrompts {
        screenModel: legal
    }
}
