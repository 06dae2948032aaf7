import QtQuick
import Snoopwick

// The cards, the heading and the log reach the tab's ids from the list's delegate, header and
// footer. Qt 6.4 cannot make a list's header or footer in a bound file ("Component is not
// ready"), and without it qmllint cannot see those ids: it is told so here.
// qmllint disable unqualified

// "Discover": the maker's further packs, with the ones on this device marked "Installed".
Item {
    id: tab

    readonly property real columnWidth: Math.min(Theme.formWidth, width - 2 * Theme.spacingL)

    DiscoverViewModel {
        id: discover
    }

    AppListView {
        id: list
        objectName: "listings"
        anchors.fill: parent
        model: discover.listings
        spacing: Theme.spacingL

        header: Heading {
            x: (list.width - width) / 2
            width: tab.columnWidth
            topPadding: Theme.spacingL
            bottomPadding: Theme.spacingL
            text: "Curated packs from Brambleworks"
            font: Theme.titleLarge
            wrapMode: Text.Wrap
        }
        footer: Item {
            height: Theme.spacingHuge
        }

        delegate: AppCard {
            id: card

            required property string packId
            required property string title
            required property string description
            required property string line
            required property bool installed
            required property int index

            // Tab walks the cards in their order, also when the list reuses them.
            onParentChanged: if (parent) list.keepInTabOrder(card, index)
            ListView.onReused: list.keepInTabOrder(card, index)

            objectName: "listing-" + (index + 1)
            x: (list.width - width) / 2
            width: tab.columnWidth

            // A plain child: the card puts it in its content item and takes its size from it.
            Row {
                width: card.availableWidth
                spacing: Theme.spacingL

                EmojiText {
                    text: "\U0001F5C2\uFE0F"
                    size: Theme.emojiM
                }
                Column {
                    width: parent.width - Theme.emojiM - parent.spacing
                    spacing: Theme.spacingXs

                    Heading {
                        width: parent.width
                        text: card.title
                        font: Theme.titleLarge
                        wrapMode: Text.Wrap
                    }
                    BodyText {
                        width: parent.width
                        text: card.description
                    }
                    Text {
                        width: parent.width
                        text: card.line
                        font: Theme.bodyMedium
                        color: Theme.slate
                    }
                    Rectangle {
                        objectName: "listing-installed-" + (card.index + 1)
                        visible: card.installed
                        implicitWidth: chip.implicitWidth + 2 * Theme.spacingM
                        implicitHeight: chip.implicitHeight + 2 * Theme.spacingS
                        radius: Theme.radiusL
                        color: Theme.white
                        border.width: Theme.cardBorder
                        border.color: Theme.teal
                        Accessible.role: Accessible.StaticText
                        Accessible.name: "Installed"

                        Row {
                            id: chip
                            anchors.centerIn: parent
                            spacing: Theme.spacingXs
                            Icon {
                                glyph: Icons.check
                                size: Theme.iconXs
                                color: Theme.teal
                            }
                            Text {
                                text: "Installed"
                                font: Theme.labelLarge
                                color: Theme.teal
                                Accessible.ignored: true
                            }
                        }
                    }
                    FilledButton {
                        objectName: "listing-download-" + (card.index + 1)
                        visible: !card.installed
                        text: "Download"
                        iconGlyph: Icons.download
                        Accessible.name: "Download " + card.title
                        onClicked: discover.download(card.packId)
                    }
                }
            }
        }
    }

    GrownUpPrompts {
        screenModel: discover
    }
}
