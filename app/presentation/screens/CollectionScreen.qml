pragma ComponentBehavior: Bound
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

        required property CosmeticChip modelData
        readonly property bool visualFocus: activeFocus

        // A tap, Space or Enter on the chip.
        signal wearRequested

        objectName: "kit-chip-" + chip.modelData.cosmeticId
        width: Theme.collectionChipWidth
        implicitHeight: face.implicitHeight + 2 * Theme.spacingM
        radius: Theme.radiusXl
        color: chip.modelData.worn ? Theme.wornHighlight : Theme.cream
        border.width: chip.modelData.worn ? Theme.markedBorder : Theme.cardBorder
        border.color: chip.modelData.worn ? Theme.navy : Theme.cardEdge
        activeFocusOnTab: chip.modelData.unlocked
        Accessible.role: chip.modelData.unlocked ? Accessible.Button : Accessible.StaticText
        Accessible.name: chip.modelData.accessibleName
        Accessible.focusable: chip.modelData.unlocked
        Accessible.selectable: true
        Accessible.selected: chip.modelData.worn
        Accessible.checkable: chip.modelData.unlocked
        Accessible.checked: chip.modelData.worn
        Accessible.onPressAction: chip.wearRequested()
        Keys.onSpacePressed: chip.wearRequested()
        Keys.onReturnPressed: chip.wearRequested()
        Keys.onEnterPressed: chip.wearRequested()

        TapHandler {
            onTapped: chip.wearRequested()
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
                height: Theme.chipPictureHeight
                text: chip.modelData.emoji
                size: Theme.emojiXl
                opacity: chip.modelData.unlocked ? 1 : Theme.lockedOpacity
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
            shown: chip.visualFocus
            controlRadius: Theme.radiusXl
        }
    }

    component SectionHeading: Heading {
        width: parent.width
        font: Theme.headlineSmall
        wrapMode: Text.Wrap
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

                        SectionHeading {
                            text: "Badges"
                        }
                        Flow {
                            width: parent.width
                            spacing: Theme.spacingL

                            Repeater {
                                model: kit.badges

                                Column {
                                    id: badge

                                    required property var pack
                                    required property string picturePath
                                    required property bool earned
                                    required property string name
                                    required property string status

                                    width: Theme.collectionChipWidth
                                    spacing: Theme.spacingXs

                                    BadgePicture {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        opacity: badge.earned ? 1 : Theme.unearnedBadgeOpacity
                                        pack: badge.pack
                                        path: badge.picturePath
                                    }
                                    Text {
                                        width: parent.width
                                        text: badge.name
                                        font: Theme.titleMedium
                                        color: Theme.ink
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.Wrap
                                    }
                                    Text {
                                        width: parent.width
                                        text: badge.status
                                        font: Theme.bodySmall
                                        color: badge.earned ? Theme.teal : Theme.slate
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

                        SectionHeading {
                            text: "Dress up your detective"
                        }
                        Repeater {
                            model: kit.cosmeticSlots

                            Column {
                                id: slotGroup
                                required property CosmeticSlotGroup modelData
                                width: parent.width
                                spacing: Theme.spacingS

                                Text {
                                    width: parent.width
                                    text: slotGroup.modelData.label
                                    font: Theme.titleMedium
                                    color: Theme.ink
                                }
                                Flow {
                                    width: parent.width
                                    spacing: Theme.spacingM

                                    Repeater {
                                        model: slotGroup.modelData.chips

                                        KitChip {
                                            id: kitChip
                                            onWearRequested: kit.wear(kitChip.modelData.cosmeticId)
                                        }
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

                        SectionHeading {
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
                                    id: collectibleChip
                                    required property string modelData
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
                                            size: Theme.emojiXxs
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: collectibleChip.modelData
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
