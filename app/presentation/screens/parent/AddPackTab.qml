import QtQuick
import Snoopwick

// "Add Pack": import a pack archive from a file; every file is checked before anything is
// installed, and the result says how it went.
Item {
    id: tab

    AddPackViewModel {
        id: adding
    }

    ScrollPage {
        id: page
        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * Theme.spacingL

        ContentWidth {
            x: Theme.spacingL
            y: Theme.spacingL
            width: page.width - 2 * Theme.spacingL
            maxWidth: Theme.formWidth

            Column {
                id: content
                width: parent.width
                spacing: Theme.spacingL

                Heading {
                    width: parent.width
                    text: "Import a pack file"
                    font: Theme.titleLarge
                }
                BodyText {
                    width: parent.width
                    text: "Choose an Investigation Pack (.zip) supplied by Brambleworks. Every file is checked \u2014 checksums, signature, case data and pictures \u2014 before anything is installed. If a check fails, your current packs stay exactly as they are."
                }
                FilledButton {
                    id: importButton
                    objectName: "packs-import"
                    text: adding.busy ? "Checking pack\u2026" : "Import Pack File"
                    iconGlyph: adding.busy ? "" : Icons.upload
                    enabled: !adding.busy && adding.canImport
                    // Disabled while busy; the look stays that of a working button.
                    opacity: adding.busy || adding.canImport ? 1 : Theme.disabledOpacity
                    onClicked: adding.importPackFile()

                    BusyRing {
                        objectName: "packs-import-busy"
                        anchors.verticalCenter: parent.verticalCenter
                        x: importButton.leftPadding
                        visible: adding.busy
                        size: Theme.iconS
                        color: Theme.white
                    }
                }
                BodyText {
                    objectName: "packs-import-unavailable"
                    width: parent.width
                    visible: !adding.canImport
                    text: "Pack files can be imported in the Android and Windows versions."
                }
                SpeechPanel {
                    objectName: "packs-result"
                    width: parent.width
                    visible: adding.resultMessage !== ""
                    text: adding.resultMessage
                    emoji: adding.resultIsError ? "\u26a0\ufe0f" : "\u2705"
                    // Read out as soon as it appears.
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: adding.resultMessage
                }
            }
        }
    }

    GrownUpPrompts {
        screenModel: adding
    }
}
