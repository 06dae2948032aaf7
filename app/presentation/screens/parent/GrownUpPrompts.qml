import QtQuick
import Snoopwick

// What a grown-ups' screen shows over itself: its question dialog, and its messages as toasts.
QuestionDialog {
    id: prompts

    // The screen's view model.
    property GrownUpViewModel screenModel: null

    anchors.fill: parent
    question: screenModel?.question ?? null

    Connections {
        target: prompts.screenModel
        function onToastRequested(message, error) {
            Toasts.showToast(message, error)
        }
    }
}
