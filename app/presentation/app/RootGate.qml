import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The welcome screen once per installation; afterwards the case board, in the same place.
FocusScope {
    id: gate

    RootGateViewModel {
        id: gateModel
    }

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: gateModel.onboarded ? caseBoard : welcome
    }

    Component {
        id: welcome
        WelcomeScreen {
            focus: true
            rootGate: gateModel
        }
    }

    Component {
        id: caseBoard
        CaseBoardScreen {
            focus: true
            navigation: gate.T.StackView.view as AppNavigation
        }
    }
}
