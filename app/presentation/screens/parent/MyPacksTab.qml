import QtQuick
import Snoopwick

// The cards, the heading and the log reach the tab's ids from the list's delegate, header and
// footer. Qt 6.4 cannot make a list's header or footer in a bound file ("Component is not
// ready"), and without it qmllint cannot see those ids: it is told so here.
// qmllint disable unqualified

// "My Packs": a card per pack on this device, the built-in pack first, then the install log.
Item {
    id: tab

    // The width of the column of cards, centred, 16 px from the edges at most.
    readonly property real columnWidth: Math.min(Theme.formWidth, width - 2 * Theme.spacingL)

    MyPacksViewModel {
        id: mine
    }

    BusyRing {
        objectName: "my-packs-loading"
        anchors.centerIn: parent
        visible: !mine.ready
        size: Theme.loadingRing
        color: Theme.navy
    }

    AppListView {
        id: list
        objectName: "my-packs"
        anchors.fill: parent
        visible: mine.ready
        model: mine.packs
        spacing: Theme.spacingL
        header: Item {
            height: Theme.spacingL
        }

        delegate: AppCard {
            id: card

            required property string packId
            required property string title
            required property var pack
            required property string coverPath
            required property string details
            required property string solved
            required property string status
            required property bool removable
            required property int index

            // Tab walks the cards in their order, also when the list reuses them.
            onParentChanged: if (parent) list.keepInTabOrder(card, index)
            ListView.onReused: list.keepInTabOrder(card, index)

            objectName: "pack-card-" + packId
            x: (list.width - width) / 2
            width: tab.columnWidth

            // A plain child: the card puts it in its content item and takes its size from it.
            Row {
                width: card.availableWidth
                spacing: Theme.spacingL

                PackImage {
                    width: Theme.packCoverSize
                    height: Theme.packCoverSize
                    pack: card.pack
                    path: card.coverPath
                    decodeWidth: Theme.packCoverDecodeWidth
                }
                Column {
                    width: parent.width - Theme.packCoverSize - parent.spacing
                           - (remove.visible ? remove.width + parent.spacing : 0)
                    spacing: Theme.spacingXs

                    Heading {
                        width: parent.width
                        text: card.title
                        font: Theme.titleLarge
                        wrapMode: Text.Wrap
                    }
                    Text {
                        width: parent.width
                        text: card.details
                        font: Theme.bodyMedium
                        color: Theme.slate
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "pack-solved-" + card.packId
                        width: parent.width
                        text: card.solved
                        font: Theme.bodyMedium
                        color: Theme.ink
                    }
                    Text {
                        width: parent.width
                        visible: card.status !== ""
                        text: card.status
                        font.family: Theme.bodyMedium.family
                        font.pixelSize: Theme.bodyMedium.pixelSize
                        font.weight: Font.Bold
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }
                }
                OutlinedButton {
                    id: remove
                    objectName: "pack-remove-" + card.packId
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.removable
                    text: "Remove"
                    iconGlyph: Icons.bin
                    color: Theme.errorRed
                    Accessible.name: "Remove " + card.title
                    onClicked: mine.removePack(card.packId)
                }
            }
        }

        footer: Column {
            x: (list.width - width) / 2
            width: tab.columnWidth
            topPadding: Theme.spacingL
            bottomPadding: Theme.spacingHuge
            spacing: Theme.spacingM

            BodyText {
                objectName: "my-packs-none"
                width: parent.width
                visible: !mine.hasAddOnPacks
                text: "No add-on packs installed yet. See Discover for the packs available."
            }
            Heading {
                text: "Install log"
                font: Theme.titleLarge
            }
            Text {
                objectName: "install-log-empty"
                visible: mine.logEmpty
                text: "Nothing yet."
                font: Theme.bodyLarge
                color: Theme.slate
            }
            Repeater {
                model: mine.installLog
                Row {
                    id: line

                    required property bool ok
                    required property string message
                    required property string time
                    required property int index

                    // The line's words, for whoever reads the row rather than its children.
                    readonly property string text: message

                    objectName: "install-log-" + (index + 1)
                    width: parent.width
                    spacing: Theme.spacingM
                    Accessible.role: Accessible.StaticText
                    Accessible.name: message + ", " + time

                    Icon {
                        glyph: line.ok ? Icons.checkCircle : Icons.info
                        size: Theme.iconM
                        color: line.ok ? Theme.doneGreen : Theme.noticeAmber
                    }
                    Column {
                        width: parent.width - Theme.iconM - parent.spacing
                        Text {
                            width: parent.width
                            text: line.message
                            font: Theme.bodyLarge
                            color: Theme.ink
                            wrapMode: Text.Wrap
                            Accessible.ignored: true
                        }
                        Text {
                            text: line.time
                            font: Theme.bodySmall
                            color: Theme.slate
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }

    GrownUpPrompts {
        screenModel: mine
    }
}
