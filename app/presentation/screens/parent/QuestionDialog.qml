import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A grown-ups' screen's question: a title, a text, an optional tick box with its hint, and the
// cancel and confirm buttons. It opens while its model asks; leaving it in any way other than
// the confirm button (its cancel button, Escape, a tap outside) cancels.
Item {
    id: host

    // The screen's question dialog model; without one nothing opens.
    property QuestionDialogModel question: null

    Connections {
        target: host.question
        function onQuestionChanged() {
            if (host.question?.open)
                dialog.open()
            else
                dialog.close()
        }
    }

    T.Popup {
        id: dialog

        anchors.centerIn: parent
        modal: true
        padding: Theme.spacingXl
        contentWidth: Math.min(Theme.dialogWidth, host.width - 2 * Theme.spacingHuge)
        implicitWidth: contentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

        // The safe answer takes the keyboard first.
        // The cancel button, which takes the keyboard when the dialog opens. It names itself here:
        // an id inside the content item would make Qt create that item at once.
        property Item cancelButton: null

        onOpened: if (cancelButton) cancelButton.forceActiveFocus()
        onClosed: host.question?.cancel()

        T.Overlay.modal: Rectangle { color: Theme.scrim }

        background: Rectangle {
            radius: Theme.cardRadius
            color: Theme.white
        }

        contentItem: Column {
            spacing: Theme.spacingL

            Heading {
                objectName: "dialog-title"
                width: parent.width
                text: host.question?.title ?? ""
                font: Theme.titleLarge
                wrapMode: Text.Wrap
            }
            BodyText {
                width: parent.width
                text: host.question?.text ?? ""
            }
            TickBox {
                objectName: "dialog-tick"
                width: parent.width
                visible: host.question?.hasTickBox ?? false
                text: host.question?.tickLabel ?? ""
                hint: host.question?.tickHint ?? ""
                // The model holds the tick; a press asks it to change.
                checkable: false
                checked: host.question?.ticked ?? false
                onClicked: host.question.ticked = !host.question.ticked
            }
            Flow {
                width: parent.width
                layoutDirection: Qt.RightToLeft
                spacing: Theme.spacingM

                FilledButton {
                    objectName: "dialog-confirm"
                    text: host.question?.confirmLabel ?? ""
                    color: host.question?.destructive ? Theme.errorRed : Theme.navy
                    onClicked: host.question?.confirm()
                }
                OutlinedButton {
                    Component.onCompleted: dialog.cancelButton = this
                    objectName: "dialog-cancel"
                    text: host.question?.cancelLabel ?? ""
                    onClicked: dialog.close()
                }
            }
        }
    }
}
