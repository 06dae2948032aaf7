import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The grown-up gate. showParentGate(onAnswer) opens it as a modal dialog; onAnswer(true) follows
// when a grown-up passed it, onAnswer(false) when it was cancelled or dismissed.
Item {
    id: gate

    property var _onAnswer: null

    function showParentGate(onAnswer) {
        _onAnswer = onAnswer
        model.open()
        dialog.open()
    }

    function _submit() {
        if (model.submit()) dialog.close()
    }

    ParentGateViewModel { id: model }

    T.Popup {
        id: dialog

        anchors.centerIn: parent
        modal: true
        padding: Theme.spacingXl
        // The same width whether the field or the countdown shows.
        contentWidth: Math.min(Theme.dialogWidth, gate.width - 4 * Theme.spacingXl)
        implicitWidth: contentWidth + leftPadding + rightPadding
        implicitHeight: implicitContentHeight + topPadding + bottomPadding

        onOpened: answer.forceActiveFocus()
        onClosed: {
            model.close()
            const onAnswer = gate._onAnswer
            gate._onAnswer = null
            if (onAnswer) onAnswer(model.passed)
        }

        T.Overlay.modal: Rectangle { color: Theme.scrim }

        background: Rectangle {
            radius: Theme.cardRadius
            color: Theme.white
        }

        // The content is the popup's one child, which gives it its height.
        Column {
            width: parent.width
            spacing: Theme.spacingL

            Row {
                spacing: Theme.spacingS
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: Icons.lock
                    size: Theme.iconXl
                    color: Theme.navy
                }
                Heading {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Grown-ups only"
                    font: Theme.titleLarge
                }
            }

            Text {
                objectName: "gate-lock-message"
                width: parent.width
                visible: model.locked
                text: model.lockMessage
                font: Theme.bodyLarge
                color: Theme.ink
                wrapMode: Text.Wrap
            }

            Column {
                width: parent.width
                spacing: Theme.spacingM
                visible: !model.locked
                // The field comes back with the focus when a lock ends.
                onVisibleChanged: if (visible && dialog.opened) answer.forceActiveFocus()

                Text {
                    width: parent.width
                    text: "Type this number using digits:"
                    font: Theme.bodyLarge
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "gate-prompt"
                    width: parent.width
                    text: model.words
                    font: Theme.headlineMedium
                    color: Theme.navy
                    wrapMode: Text.Wrap
                }
                // A label that stays, not a placeholder that goes with the first digit.
                Text {
                    objectName: "gate-input-label"
                    width: parent.width
                    text: "Number"
                    font: Theme.titleMedium
                    color: Theme.ink
                    Accessible.ignored: true
                }
                AppTextField {
                    id: answer
                    objectName: "gate-input"
                    width: parent.width
                    maximumLength: model.answerLimit
                    text: model.answer
                    onTextEdited: model.answer = text
                    inputMethodHints: Qt.ImhDigitsOnly
                    validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                    Accessible.name: "Number"
                    onAccepted: gate._submit()
                }
                Text {
                    objectName: "gate-error"
                    width: parent.width
                    visible: model.errorText !== ""
                    text: model.errorText
                    font: Theme.bodyMedium
                    color: Theme.errorRed
                    wrapMode: Text.Wrap
                }
            }

            Row {
                anchors.right: parent.right
                spacing: Theme.spacingM
                OutlinedButton {
                    text: "Cancel"
                    onClicked: dialog.close()
                }
                FilledButton {
                    objectName: "gate-submit"
                    text: "Continue"
                    enabled: !model.locked
                    onClicked: gate._submit()
                }
            }
        }
    }
}
