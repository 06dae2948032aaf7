import QtQuick
import Snoopwick

// The root of the game: the page background, the navigation that starts at the root flow, and the
// toast layer above everything.
FocusScope {
    id: app

    // Read by the automation snapshot while it is on: what was handed to the speech service.
    readonly property var automationRecord: spokenRecord.automationRecord

    anchors.fill: parent
    focus: true

    SpokenRecord {
        id: spokenRecord
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
        Behavior on color {
            ColorAnimation { duration: Theme.changeAnimationMs }
        }
    }

    AppNavigation {
        id: navigation
        anchors.fill: parent
        focus: true
        initialItem: RootGate {
            focus: true
        }
    }

    ToastView {
        anchors.fill: parent
    }
}
