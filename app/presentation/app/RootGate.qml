pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The welcome screen once per installation; afterwards the case board, in the same place. Each
// is a repeater of one or none, so that only the one shown exists.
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

    Repeater {
        model: gateModel.onboarded ? 1 : 0
        CaseBoardScreen {
            width: gate.width
            height: gate.height
            focus: true
            navigation: gate.T.StackView.view as AppNavigation
        }
    }
}
