import QtQuick
import QtQuick.Templates as T
import Snoopwick

// "My detective kit": the stars, a badge per pack, the detective's dress-up items and the
// collectibles. A page of the game's page stack; the back button closes it.
Rectangle {
    id: screen

    readonly property AppNavigation navigation: T.StackView.view as AppNavigation

    color: Theme.pageBackground

    CollectionViewModel {
        id: kit
    }

    // One dress-up item: a button while it is unlocked, marked while it is worn. A plain item
    // rather than a control, so that the screen reader's role follows the lock; it takes the
    // keyboard focus only from Tab, so its focus ring shows for the keyboard alone.
    component KitChip: Rectangle {
        id: chip

        required property var modelData  // a chip of the view model
        readonly property bool visualFocus: activeFocus

        function wear() {
            kit.wear(modelData.cosmeticId)
        }

        objectName: "kit-chip-" + modelData.cosmeticId
        width: 184
        implicitHeight: face.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusXl
        color: modelData.worn ? Theme.wornHighlight : Theme.cream
        border.width: modelData.worn ? 3 : Theme.cardBorder
        border.color: modelData.worn ? Theme.navy : Theme.cardEdge
        activeFocusOnTab: modelData.unlocked
        Accessible.role: modelData.unlocked ? Accessible.Button : Accessible.StaticText
        Accessible.name: modelData.accessibleName
        Accessible.focusable: modelData.unlocked
        Accessible.selectable: true
        Accessible.selected: modelData.worn
        Accessible.checkable: modelData.unlocked
        Accessible.checked: modelData.worn
        Accessible.onPressAction: wear()
        Keys.onSpacePressed: wear()
        Keys.onReturnPressed: wear()
        Keys.onEnterPressed: wear()

        TapHandler {
            onTapped: chip.wear()
        }
        HoverHandler {
            cursorShape: chip.modelData.unlocked ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        Column {
            id: face
            x: Theme.spacingM
            y: Theme.spacingM
            width: parent.width - 2 * Theme.spacingM
            spacing: Theme.spacingXs

            // A fixed height: emoji with a variation selector come with taller lines.
            EmojiText {
                width: parent.width
                height: 56
                text: chip.modelData.emoji
                size: 44
                opacity: chip.modelData.unlocked ? 1 : 0.3
            }
            // Two lines for every label, so that the chips of a row line up.
            Text {
                width: parent.width
                height: 2 * Math.ceil(fontMetrics.height)
                text: chip.modelData.label
                font: Theme.labelLarge
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true

                FontMetrics {
                    id: fontMetrics
                    font: Theme.labelLarge
                }
            }
            Text {
                width: parent.width
                text: chip.modelData.status
                font: Theme.bodySmall
                color: chip.modelData.worn ? Theme.navy : Theme.slate
                horizontalAlignment: Text.AlignHCenter
                Accessible.ignored: true
            }
        }

        FocusRing {
            target: chip
            controlRadius: Theme.radiusXl
        }
    }

    component Heading: Text {
        width: parent.width
        font: Theme.headlineSmall
        color: Theme.ink
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    TopBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        title: "My detective kit"
        showsBack: true
        onBackClicked: if (screen.navigation) screen.navigation.closePage()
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

            Column {
                width: parent.width
                spacing: Theme.spacingXl

                Text {
                    objectName: "kit-stars"
                    width: parent.width
                    text: kit.starsLine
                    font: Theme.headlineMedium
                    color: Theme.ink
                }

                AppCard {
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: Theme.spacingL

                        Heading {
                            text: "Badges"
                        }
                        Flow {
                            width: parent.width
                            spacing: Theme.spacingL

                            Repeater {
                                model: kit.badges

                                Column {
                                    width: 184
                                    spacing: Theme.spacingXs

                                    Item {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 96
                                        height: 96
                                        opacity: modelData.earned ? 1 : 0.25

                                        PackImage {
                                            anchors.fill: parent
                                            visible: modelData.picturePath !== ""
                                            pack: modelData.pack
                                            path: modelData.picturePath
                                            fit: Image.PreserveAspectFit
                                            decodeWidth: 256
                                        }
                                        EmojiText {
                                            anchors.centerIn: parent
                                            visible: modelData.picturePath === ""
                                            text: "🏅"
                                            size: 64
                                        }
                                    }
                                    Text {
                                        width: parent.width
                                        text: modelData.name
                                        font: Theme.titleMedium
                                        color: Theme.ink
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                    }
                                    Text {
                                        width: parent.width
                                        text: modelData.status
                                        font: Theme.bodySmall
                                        color: modelData.earned ? Theme.teal : Theme.slate
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                    }
                                }
                            }
                        }
                    }
                }

                AppCard {
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: Theme.spacingL

                        Heading {
                            text: "Dress up your detective"
                        }
                        Repeater {
                            model: kit.cosmeticSlots

                            Column {
                                width: parent.width
                                spacing: Theme.spacingS

                                Text {
                                    width: parent.width
                                    text: modelData.label
                                    font: Theme.titleMedium
                                    color: Theme.ink
                                }
                                Flow {
                                    width: parent.width
                                    spacing: Theme.spacingM

                                    Repeater {
                                        model: modelData.chips

                                        KitChip {}
                                    }
                                }
                            }
                        }
                    }
                }

                AppCard {
                    width: parent.width

                    Column {
                        width: parent.width
                        spacing: Theme.spacingL

                        Heading {
                            text: kit.collectiblesHeading
                        }
                        Text {
                            width: parent.width
                            visible: kit.collectibles.length === 0
                            text: kit.noCollectiblesLine
                            font: Theme.bodyMedium
                            color: Theme.slate
                            wrapMode: Text.Wrap
                        }
                        Flow {
                            width: parent.width
                            spacing: Theme.spacingM

                            Repeater {
                                model: kit.collectibles

                                Rectangle {
                                    implicitWidth: collectible.implicitWidth + 2 * Theme.spacingM
                                    implicitHeight: collectible.implicitHeight + Theme.spacingL
                                    radius: Theme.radiusL
                                    color: Theme.pageBackground
                                    border.width: Theme.cardBorder
                                    border.color: Theme.cardEdge

                                    Row {
                                        id: collectible
                                        anchors.centerIn: parent
                                        spacing: Theme.spacingS

                                        EmojiText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: "🎁"
                                            size: 24
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: modelData
                                            font: Theme.bodyMedium
                                            color: Theme.ink
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
