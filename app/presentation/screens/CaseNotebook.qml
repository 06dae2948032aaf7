pragma ComponentBehavior: Bound
import QtQuick
import Snoopwick

// The case notebook beside the scene: the steps of the case, then the clues found so far and the
// bonus sparkle once it is found.
AppCard {
    id: notebook

    // The investigation's view model; none until the screen hands it over.
    property InvestigationViewModel investigation

    signal stepOpened(int puzzle)

    Column {
        width: parent.width
        spacing: Theme.spacingL

        Heading {
            width: parent.width
            text: "📒 Case notebook"
            font: Theme.headlineSmall
            wrapMode: Text.Wrap
        }

        Repeater {
            model: notebook.investigation?.steps ?? null

            NotebookStep {
                id: step
                required number
                required title
                required subtitle
                required done
                required locked
                required buttonLabel
                required showsButton
                required property string label
                required property int puzzle

                objectName: "step-" + step.number
                width: parent.width
                text: step.label
                onButtonPressed: notebook.stepOpened(step.puzzle)
            }
        }

        Rectangle {
            width: parent.width
            height: Theme.cardBorder
            color: Theme.cardEdge
        }

        Heading {
            objectName: "notebook-clues"
            width: parent.width
            text: notebook.investigation?.cluesHeading ?? ""
            font: Theme.titleMedium
            wrapMode: Text.Wrap
        }
        BodyText {
            width: parent.width
            visible: (notebook.investigation?.clueLines.length ?? 0) === 0
            text: notebook.investigation?.noCluesLine ?? ""
            font: Theme.bodyMedium
            color: Theme.slate
        }
        Repeater {
            model: notebook.investigation?.clueLines ?? []

            BodyText {
                required property string modelData
                width: parent.width
                text: modelData
                font: Theme.bodyMedium
            }
        }
        BodyText {
            objectName: "notebook-bonus"
            width: parent.width
            visible: notebook.investigation?.bonusFound ?? false
            text: notebook.investigation?.bonusLine ?? ""
            font: Theme.bodyMedium
        }
    }
}
