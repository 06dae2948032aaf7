pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The grown-ups' area, pushed by the case board once the gate is passed: challenge level,
// sound and accessibility, packs, progress, backup, reset, privacy and support. Every change
// takes effect at once; the back button returns to the board.
Rectangle {
    id: screen

    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    color: Theme.pageBackground

    ParentAreaViewModel {
        id: area
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: "Parent Area"
        showsBack: true
        onBackClicked: screen.navigation.closePage()
    }

    ScrollPage {
        id: page
        objectName: "parent-area"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: sections.implicitHeight + 2 * Theme.spacingL

        ContentWidth {
            x: Theme.spacingL
            y: Theme.spacingL
            width: page.width - 2 * Theme.spacingL
            maxWidth: Theme.formWidth

            Column {
                id: sections
                width: parent.width
                spacing: Theme.spacingL

                ParentSection {
                    title: "Challenge level"

                    BodyText {
                        width: parent.width
                        text: "Puzzles also adjust a little on their own as your child succeeds or needs help."
                    }
                    Row {
                        id: levels
                        width: parent.width
                        spacing: Theme.spacingS

                        Repeater {
                            model: area.levels
                            Segment {
                                required property string value
                                required property string label
                                required property string ages
                                required property bool current

                                objectName: "parent-level-" + value
                                width: (levels.width - 2 * levels.spacing) / 3
                                text: label
                                detail: ages
                                chosen: current
                                onClicked: area.chooseLevel(value)
                            }
                        }
                    }
                }

                ParentSection {
                    title: "Sound & accessibility"

                    Repeater {
                        model: area.switches
                        AppSwitch {
                            required property string setting
                            required property string title
                            required property string hintText
                            required property bool on

                            objectName: "parent-switch-" + setting
                            width: parent.width
                            text: title
                            hint: hintText
                            // The settings say whether it is on; a press asks for the change.
                            checkable: false
                            checked: on
                            onClicked: area.setSwitch(setting, !on)
                        }
                    }
                }

                ParentSection {
                    title: "Investigation Packs"

                    BodyText {
                        width: parent.width
                        text: "Add-on mystery packs are optional. Only grown-ups can add or remove them, from here."
                    }
                    FilledButton {
                        objectName: "parent-open-packs"
                        text: "Open Investigation Packs"
                        iconGlyph: Icons.libraryBooks
                        onClicked: screen.navigation.kidRoute(Qt.resolvedUrl("PacksScreen.qml"))
                    }
                }

                ParentSection {
                    title: "Progress"

                    Text {
                        text: "Player nickname (on this device only)"
                        font: Theme.labelLarge
                        color: Theme.ink
                        Accessible.ignored: true
                    }
                    AppTextField {
                        objectName: "parent-nickname"
                        width: Math.min(parent.width, Theme.welcomeWidth)
                        text: area.nickname
                        maximumLength: area.nicknameLimit
                        Accessible.name: "Player nickname (on this device only)"
                        // Stored only when Enter confirms it.
                        onAccepted: area.saveNickname(text)
                    }
                    Text {
                        objectName: "parent-stats"
                        width: parent.width
                        text: area.statsLine
                        font: Theme.bodyLarge
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }
                    Heading {
                        text: "Puzzle strengths"
                        font: Theme.titleMedium
                    }
                    Text {
                        objectName: "parent-no-puzzles"
                        visible: area.puzzleStrengths.length === 0
                        text: "No puzzles solved yet."
                        font: Theme.bodyLarge
                        color: Theme.slate
                    }
                    Repeater {
                        model: area.puzzleStrengths
                        Text {
                            required property string modelData
                            required property int index
                            objectName: "parent-strength-" + (index + 1)
                            text: modelData
                            font: Theme.bodyLarge
                            color: Theme.ink
                        }
                    }
                }

                ParentSection {
                    title: "Backup & restore"

                    BodyText {
                        width: parent.width
                        text: "Save your child's progress to a file, or restore it on this or another device. Backups contain progress and settings only."
                    }
                    Flow {
                        width: parent.width
                        spacing: Theme.spacingM

                        OutlinedButton {
                            objectName: "parent-save-backup"
                            text: "Save backup"
                            iconGlyph: Icons.save
                            onClicked: area.saveBackup()
                        }
                        OutlinedButton {
                            objectName: "parent-restore-backup"
                            text: "Restore backup"
                            iconGlyph: Icons.restore
                            onClicked: area.restoreBackup()
                        }
                    }
                }

                ParentSection {
                    title: "Reset"

                    BodyText {
                        width: parent.width
                        text: "Resetting erases all stars, clues, badges and rewards on this device. Settings and installed packs stay as they are."
                    }
                    OutlinedButton {
                        objectName: "parent-reset"
                        text: "Reset all progress\u2026"
                        iconGlyph: Icons.bin
                        color: Theme.errorRed
                        onClicked: area.resetProgress()
                    }
                }

                ParentSection {
                    title: "Privacy & support"

                    Flow {
                        width: parent.width
                        spacing: Theme.spacingM

                        OutlinedButton {
                            objectName: "parent-legal"
                            text: "Privacy & terms"
                            onClicked: screen.navigation.kidRoute(Qt.resolvedUrl("LegalScreen.qml"))
                        }
                        OutlinedButton {
                            objectName: "parent-support"
                            text: "Contact support"
                            onClicked: area.contactSupport()
                        }
                    }
                    Text {
                        text: area.aboutLine
                        font: Theme.bodySmall
                        color: Theme.slate
                    }
                }
            }
        }
    }

    GrownUpPrompts {
        screenModel: area
    }
}
