import QtQuick
import Snoopwick

// The first row of the case board: "Pick a mystery!" and, beside it or below it when narrow, the
// Random Mystery button or the hint that says how far away it is.
Item {
    id: heading
    objectName: "board-heading"

    property bool randomUnlocked
    property string randomHint
    signal randomRequested

    readonly property real actionWidth: randomUnlocked ? randomButton.implicitWidth : lockedHint.implicitWidth
    readonly property real actionHeight: randomUnlocked ? randomButton.implicitHeight : lockedHint.implicitHeight
    readonly property bool stacked: headingTitle.implicitWidth + Theme.spacingL + actionWidth > width

    implicitHeight: stacked ? headingTitle.height + Theme.spacingM + actionHeight
                            : Math.max(headingTitle.height, actionHeight)

    Heading {
        id: headingTitle
        height: Theme.boardHeadingHeight
        verticalAlignment: Text.AlignVCenter
        text: "Pick a mystery!"
        font: Theme.headlineMedium
    }

    Item {
        x: heading.stacked ? 0 : headingTitle.implicitWidth + Theme.spacingL
        y: heading.stacked ? headingTitle.height + Theme.spacingM : (headingTitle.height - height) / 2
        width: heading.actionWidth
        height: heading.actionHeight

        KidButton {
            id: randomButton
            objectName: "board-random"
            visible: heading.randomUnlocked
            text: "Random Mystery"
            iconGlyph: Icons.dice
            color: Theme.teal
            pressAction: heading.randomRequested
        }
        Rectangle {
            id: lockedHint
            objectName: "board-random-locked"
            visible: !heading.randomUnlocked
            implicitWidth: lockedRow.implicitWidth + Theme.spacingXl
            implicitHeight: Theme.lockedChipHeight
            radius: Theme.radiusM
            color: Theme.white
            border.width: Theme.cardBorder
            border.color: Theme.cardEdge
            Accessible.role: Accessible.StaticText
            Accessible.name: heading.randomHint

            Row {
                id: lockedRow
                anchors.centerIn: parent
                spacing: Theme.spacingS
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Icons.lockClock
                    size: Theme.iconS
                    color: Theme.slate
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: heading.randomHint
                    font: Theme.bodyMedium
                    color: Theme.ink
                    Accessible.ignored: true
                }
            }
        }
    }
}
