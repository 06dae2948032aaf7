import QtQuick
import QtQuick.Templates as T
import Snoopwick

// One found clue on the evidence board: "Tap to pin" on white until it is pinned, then "Pinned"
// on pale yellow with an amber border and a soft shadow. A marked clue, the one to read again
// after a wrong guess, takes the look of a hinted puzzle tile with its light bulb.
T.AbstractButton {
    id: card

    property bool pinned: false
    property bool marked: false

    width: Theme.clueCardWidth
    padding: Theme.spacingL
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button

    // Under the background, which a control puts at z -1.
    SoftShadow {
        z: -2
        anchors.fill: parent
        radius: Theme.radiusL
        opacity: card.pinned ? 1 : 0
        Behavior on opacity {
            NumberAnimation { duration: Theme.pinMs }
        }
    }

    background: Rectangle {
        radius: Theme.radiusL
        color: card.marked ? Theme.tileFaces[TileState.Hinted] : card.pinned ? Theme.paleYellow : Theme.white
        border.width: card.marked ? Theme.tileBorderWidths[TileState.Hinted] : card.pinned ? Theme.markedBorder : Theme.cardBorder
        border.color: card.marked ? Theme.tileBorders[TileState.Hinted] : card.pinned ? Theme.amber : Theme.cardEdge

        Behavior on color {
            ColorAnimation { duration: Theme.pinMs }
        }
        Behavior on border.color {
            ColorAnimation { duration: Theme.pinMs }
        }

        FocusRing {
            shown: card.visualFocus
            controlRadius: Theme.radiusL
        }

        Icon {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacingS
            visible: card.marked
            glyph: Icons.lightbulb
            size: Theme.spacingXxl
            color: Theme.tileBorders[TileState.Hinted]
        }
    }

    contentItem: Column {
        spacing: Theme.spacingS

        Text {
            width: parent.width
            text: card.pinned ? "📌 Pinned" : "👆 Tap to pin"
            font: Theme.labelLarge
            color: Theme.ink
            Accessible.ignored: true
        }
        BodyText {
            width: parent.width
            text: card.text
            font: Theme.bodyMedium
            Accessible.ignored: true
        }
    }

    // Says the clue again without touching the pin; it sits in the corner beside the first line.
    SpeakerButton {
        objectName: card.objectName + "-hear"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.spacingXs
        text: card.text
    }
}
