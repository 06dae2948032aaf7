import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's outlined button: an outline and a label in one colour (navy unless given) on the
// page, with an optional icon before the label.
T.Button {
    id: control

    property color color: Theme.navy
    property string iconGlyph
    property real iconSize: Theme.iconS

    font: Theme.outlinedButtonLabel
    leftPadding: Theme.outlinedButtonPaddingX
    rightPadding: Theme.outlinedButtonPaddingX
    topPadding: Theme.outlinedButtonPaddingY
    bottomPadding: Theme.outlinedButtonPaddingY
    implicitWidth: Math.max(Theme.outlinedButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.outlinedButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity

    // Icon and label centred together: the face is a plain child centred on the content area,
    // which only gives its size (an id inside the deferred content item would make Qt create it
    // at once).
    contentItem: Item {
        implicitWidth: face.implicitWidth
        implicitHeight: face.implicitHeight
    }

    Row {
        id: face
        anchors.centerIn: control.contentItem
        spacing: Theme.spacingS

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconGlyph !== ""
            glyph: control.iconGlyph
            size: control.iconSize
            color: control.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.color
        }
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: control.down ? Theme.pressedOnLight : "transparent"
        border.width: Theme.outlinedButtonOutline
        border.color: control.color
        FocusRing {
            shown: control.visualFocus
            controlRadius: Theme.buttonRadius
        }
    }
}
