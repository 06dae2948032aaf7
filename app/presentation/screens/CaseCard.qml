import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Snoopwick

// One case on the board: its scene, number, solved mark, favourite heart, title, place and stars.
// The whole card opens the case. A delegate of the board's cards (CaseCardsModel).
T.AbstractButton {
    id: card

    required property string caseId
    required property int number
    required property string title
    required property string location
    required property int rewardStars
    required property var pack
    required property string picture
    required property bool solved
    required property bool favourite
    required property int bestStars
    required property string accessibleName

    signal favouriteToggled

    objectName: "case-card-" + caseId
    Accessible.role: Accessible.Button
    Accessible.name: accessibleName

    background: Rectangle {
        radius: Theme.cardRadius
        color: card.hovered ? Qt.lighter(Theme.cream, 1.02) : Theme.cream
        border.width: Theme.cardBorder
        border.color: Theme.cardEdge
        FocusRing {
            shown: card.visualFocus
            controlRadius: Theme.cardRadius
        }
    }

    // The card's face is a plain child: inside the deferred contentItem its ids would make Qt
    // create it at once anyway.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacingS

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacingS
            Layout.bottomMargin: 0

            PackImage {
                anchors.fill: parent
                pack: card.pack
                path: card.picture
                decodeWidth: Theme.caseCardDecodeWidth
                decodesAtItsWidth: true
            }

            Tag {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.spacingS
                color: Theme.navy
                text: "Case " + card.number
            }

            Tag {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingS
                visible: card.solved
                color: Theme.teal
                text: "✔ Solved"
            }

            T.Button {
                id: heart
                objectName: "favourite-" + card.caseId
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spacingXs
                implicitWidth: Theme.touchTarget
                implicitHeight: Theme.touchTarget
                // Announced, and read by the end-to-end test.
                text: hint.text
                Accessible.name: text

                contentItem: Icon {
                    glyph: card.favourite ? Icons.favourite : Icons.favouriteBorder
                    size: Theme.iconL
                    color: Theme.coral
                }
                background: Rectangle {
                    radius: width / 2
                    color: Theme.overPicture
                    FocusRing {
                        shown: heart.visualFocus
                        controlRadius: width / 2
                    }
                }
                onClicked: card.favouriteToggled()

                Hint {
                    id: hint
                    text: card.favourite ? "Remove from favourites" : "Add to favourites"
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingM
            Layout.rightMargin: Theme.spacingM
            text: card.title
            font: Theme.titleMedium
            color: Theme.ink
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacingM
            Layout.rightMargin: Theme.spacingM
            Layout.bottomMargin: Theme.spacingM
            spacing: Theme.spacingS

            // The pin is a picture: as a glyph of the text it would need a material of its own.
            // It stands a space's width from the place.
            EmojiText {
                Layout.rightMargin: Theme.spacingXs - parent.spacing
                text: "📍"
                size: Theme.bodyMedium.pixelSize
            }
            Text {
                Layout.fillWidth: true
                text: card.location
                font: Theme.bodyMedium
                color: Theme.slate
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            StarRow {
                size: Theme.iconXs
                earned: card.bestStars
                total: card.rewardStars
            }
        }
    }

    // A small coloured tag over the picture.
    component Tag: Rectangle {
        property alias text: label.text
        implicitWidth: label.implicitWidth + 2 * Theme.spacingS
        implicitHeight: label.implicitHeight + Theme.spacingS
        radius: Theme.radiusS
        Text {
            id: label
            anchors.centerIn: parent
            font: Theme.tag
            color: Theme.white
            Accessible.ignored: true
        }
    }
}
