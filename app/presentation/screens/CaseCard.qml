import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Snoopwick

// One case on the board: its scene, number, solved mark, favourite heart, title, place and stars.
// The whole card opens the case.
T.AbstractButton {
    id: card

    // The pack (for its pictures), the case's card values and what the progress says of it.
    property var pack: null
    property var info: ({ caseId: "", number: 0, title: "", location: "", rewardStars: 0, picture: "" })
    property var progress: ({ solved: false, favourite: false, bestStars: 0 })

    signal favouriteToggled

    readonly property bool solved: progress.solved
    readonly property bool favourite: progress.favourite

    objectName: "case-card-" + info.caseId
    Accessible.role: Accessible.Button
    Accessible.name: "Case " + info.number + ": " + info.title + (solved ? ", solved" : "")

    background: Rectangle {
        radius: Theme.cardRadius
        color: card.hovered ? Qt.lighter(Theme.cream, 1.02) : Theme.cream
        border.width: Theme.cardBorder
        border.color: Theme.cardEdge
        FocusRing {
            target: card
            controlRadius: Theme.cardRadius
        }
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacingS

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spacingS
            Layout.bottomMargin: 0

            PackImage {
                anchors.fill: parent
                pack: card.pack
                path: card.info.picture
                decodeWidth: 640
            }

            Label {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.spacingS
                color: Theme.navy
                text: "Case " + card.info.number
            }

            Label {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: Theme.spacingS
                visible: card.solved
                color: Theme.teal
                text: "✔ Solved"
            }

            T.Button {
                id: heart
                objectName: "favourite-" + card.info.caseId
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.spacingXs
                implicitWidth: 44
                implicitHeight: 44
                // Announced, and read by the end-to-end test.
                text: hint.text
                Accessible.name: text

                contentItem: Icon {
                    glyph: card.favourite ? Icons.favourite : Icons.favouriteBorder
                    size: 26
                    color: Theme.coral
                }
                background: Rectangle {
                    radius: width / 2
                    color: Theme.overPicture
                    FocusRing {
                        target: heart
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
            text: card.info.title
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

            Text {
                Layout.fillWidth: true
                text: "📍 " + card.info.location
                font: Theme.bodyMedium
                color: Theme.slate
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            StarRow {
                size: 20
                earned: card.progress.bestStars
                total: card.info.rewardStars
            }
        }
    }

    // A small coloured tag over the picture.
    component Label: Rectangle {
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
