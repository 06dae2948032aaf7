pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The welcome screen once per installation; afterwards the case board, in the same place. Only
// the one shown exists, and the board's file (with the many types it stands on) is loaded only
// when the board shows, so that the welcome screen's first frame does not wait for it.
FocusScope {
    id: gate

    RootGateViewModel {
        id: gateModel
    }

    Repeater {
        model: gateModel.onboarded ? 0 : 1
        WelcomeScreen {
            width: gate.width
            height: gate.height
            focus: true
            rootGate: gateModel
        }
    }

    Loader {
        id: board
        anchors.fill: parent
        active: gateModel.onboarded
        focus: active
        Component.onCompleted: setSource(Qt.resolvedUrl("../screens/CaseBoardScreen.qml"), { focus: true })
    }

    Binding {
        target: board.item
        property: "navigation"
        value: gate.T.StackView.view as AppNavigation
        when: board.item !== null
    }
}
