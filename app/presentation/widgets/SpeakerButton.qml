import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The small round speaker beside a text that a child may want to hear: a tap speaks `text` and
// changes nothing else. Shown only while narration is on.
T.Button {
    id: control

    implicitWidth: Theme.speakerButton
    implicitHeight: Theme.speakerButton
    visible: speaker.offered
    focusPolicy: Qt.StrongFocus
    Accessible.name: speaker.accessibleName

    SpeakerViewModel {
        id: speaker
        text: control.text
    }

    contentItem: Icon {
        glyph: Icons.volumeUp
        size: Theme.speakerIcon
        color: Theme.navy
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.pressedOnLight : Theme.white
        border.width: Theme.cardBorder
        border.color: Theme.cardEdge
        FocusRing {
            shown: control.visualFocus
            controlRadius: width / 2
        }
    }

    onClicked: speaker.hear()
}
