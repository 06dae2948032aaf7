import QtQuick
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
            rootGate: gateModel
        }
    }

    Component {
        id: caseBoard
        CaseBoardScreen {}
    }
}
