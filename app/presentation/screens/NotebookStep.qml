import QtQuick
import Snoopwick

// The step's button is made by a Loader, and Qt 6.4 cannot load a component of a bound file
// ("Cannot instantiate bound component outside its creation context"). Without the binding the
// linter cannot see the step's id from the button: it is told so here.
// qmllint disable unqualified

// One step of the case notebook: a round badge (a check once done, the number while it can be
// taken, a padlock while locked), the title and goal, and the step's button while it can be
// taken. Screen readers hear the step as one line; its button is reached on its own.
Item {
    id: step

    property int number
    property string title
    property string subtitle
    property bool done
    property bool locked
    property string buttonLabel
    property bool showsButton
    // "Step {number}, {title}, {state}"; also what the automation snapshot reads.
    property string text

    signal buttonPressed()

    implicitHeight: Math.max(badge.height, words.implicitHeight, showsButton ? button.implicitHeight : 0)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Rectangle {
        id: badge
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.stepBadgeSize
        height: Theme.stepBadgeSize
        radius: width / 2
        color: step.done ? Theme.teal : step.locked ? Theme.cardEdge : Theme.navy

        Icon {
            anchors.centerIn: parent
            visible: step.done || step.locked
            glyph: step.done ? Icons.check : Icons.lock
            size: step.done ? Theme.iconS : Theme.iconXxs
            color: Theme.white
        }
        Text {
            anchors.centerIn: parent
            visible: !step.done && !step.locked
            text: step.number
            font: Theme.titleMedium
            color: Theme.white
            Accessible.ignored: true
        }
    }

    Column {
        id: words
        anchors.left: badge.right
        anchors.leftMargin: Theme.spacingM
        anchors.right: button.visible ? button.left : parent.right
        anchors.rightMargin: button.visible ? Theme.spacingM : 0
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingXxs

        Text {
            width: parent.width
            text: step.title
            font: Theme.titleMedium
            color: step.locked ? Theme.slate : Theme.ink
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
        // A done step folds to its title, so that the steps still to come fit the window.
        Text {
            width: parent.width
            visible: !step.done
            text: step.subtitle
            font: Theme.bodyMedium
            color: Theme.slate
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }

    // Made only while shown: most steps of a notebook are locked or done, and a button is among
    // the dearest things on the investigation's first frame.
    Loader {
        id: button
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        active: step.showsButton
        visible: active
        sourceComponent: FilledButton {
            objectName: "step-" + step.number + "-button"
            color: Theme.coral
            text: step.buttonLabel
            implicitWidth: Math.max(Theme.stepButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(Theme.stepButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)
            onClicked: step.buttonPressed()
        }
    }
}
