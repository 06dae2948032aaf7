import QtQuick
import Snoopwick

// The reveal of a solved case: the headline, the stars of this solve and what they were for, the
// collectible, the pack's badge when this solve earned it and the way back, which all fit a
// laptop's window; below them what happened and the scene.
Column {
    id: reveal

    // The solve screen's view model; none until the screen hands it over.
    property SolveViewModel solve

    signal backRequested()

    spacing: Theme.spacingL

    Heading {
        objectName: "reveal-headline"
        width: parent.width
        text: "🎉 Mystery solved! 🎉"
        font: Theme.headlineMedium
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    StarRow {
        objectName: "reveal-stars"
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.revealStars
        earned: reveal.solve?.starsEarned ?? 0
        total: reveal.solve?.starsPossible ?? 0
    }

    BodyText {
        objectName: "reveal-stars-line"
        width: parent.width
        text: reveal.solve?.starsLine ?? ""
        horizontalAlignment: Text.AlignHCenter
    }

    AppCard {
        width: parent.width

        Row {
            spacing: Theme.spacingL

            EmojiText {
                anchors.verticalCenter: parent.verticalCenter
                text: "🎁"
                size: Theme.emojiM
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingXs

                Text {
                    text: "New collectible!"
                    font: Theme.titleMedium
                    color: Theme.ink
                }
                Text {
                    objectName: "reveal-collectible"
                    text: reveal.solve?.collectible ?? ""
                    font: Theme.bodyLarge
                    color: Theme.ink
                }
            }
        }
    }

    Rectangle {
        objectName: "reveal-badge"
        width: parent.width
        visible: reveal.solve?.newBadge ?? false
        implicitHeight: badge.implicitHeight + 2 * Theme.spacingXl
        radius: Theme.cardRadius
        color: Theme.paleYellow
        border.width: Theme.cardBorder
        border.color: Theme.amber
        // Read by the automation snapshot.
        readonly property string text: reveal.solve?.badgeLine ?? ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text

        Row {
            id: badge
            x: Theme.spacingXl
            y: Theme.spacingXl
            width: parent.width - 2 * Theme.spacingXl
            spacing: Theme.spacingL

            BadgePicture {
                id: badgePicture
                anchors.verticalCenter: parent.verticalCenter
                pack: reveal.solve?.pack ?? null
                path: reveal.solve?.badgePicture ?? ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - badgePicture.width - parent.spacing
                text: reveal.solve?.badgeLine ?? ""
                font: Theme.titleMedium
                color: Theme.ink
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }

    KidButton {
        objectName: "reveal-back"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Back to the case board"
        iconGlyph: Icons.home
        color: Theme.navy
        pressAction: reveal.backRequested
    }

    SpeechPanel {
        objectName: "reveal-solution"
        width: parent.width
        text: reveal.solve?.solutionText ?? ""
        emoji: "🕵️"
    }

    ScenePicture {
        width: parent.width
        height: implicitHeight
        pack: reveal.solve?.pack ?? null
        path: reveal.solve?.scenePicture ?? ""
        label: reveal.solve?.location ?? ""
    }
}
