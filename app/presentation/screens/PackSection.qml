import QtQuick
import QtQuick.Layouts
import Snoopwick

// One pack on the case board: its title, badge medal and solved count over a grid of its cases.
Column {
    id: section

    // One entry of the board's sections; what the progress says of the pack (badgeEarned,
    // solvedLine) and of each of its cases (by caseId).
    property var info: ({ packId: "", title: "", pack: null, cases: [] })
    property var packState: ({ badgeEarned: false, solvedLine: "" })
    property var caseStates: ({})

    signal caseOpened(string caseId)
    signal favouriteToggled(string caseId)

    CaseGridLayout {
        id: layout
        availableWidth: section.width
    }

    spacing: Theme.spacingM

    RowLayout {
        width: layout.gridWidth
        x: (section.width - width) / 2
        spacing: Theme.spacingS

        Text {
            Layout.fillWidth: true
            text: section.info.title
            font: Theme.headlineSmall
            color: Theme.ink
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        EmojiText {
            id: medal
            visible: section.packState.badgeEarned
            text: "🏅"
            size: 26

            HoverHandler { id: medalHover }
            Hint {
                control: null
                visible: medalHover.hovered
                text: "Pack badge earned"
            }
        }
        Text {
            objectName: "pack-solved-" + section.info.packId
            text: section.packState.solvedLine
            font: Theme.titleMedium
            color: Theme.slate
        }
    }

    Grid {
        objectName: "pack-grid-" + section.info.packId
        x: (section.width - width) / 2
        columns: layout.columns
        spacing: layout.spacing

        Repeater {
            model: section.info.cases
            CaseCard {
                required property var modelData
                width: layout.cardWidth
                height: layout.cardHeight
                pack: section.info.pack
                info: modelData
                progress: section.caseStates[modelData.caseId]
                onClicked: section.caseOpened(modelData.caseId)
                onFavouriteToggled: section.favouriteToggled(modelData.caseId)
            }
        }
    }
}
