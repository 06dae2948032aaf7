import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's filled button: a coloured block with a white label and an optional icon.
T.Button {
    id: control

    property color color: Theme.navy
    property string iconGlyph
    property real iconSize: Theme.iconS

    font: Theme.filledButtonLabel
    leftPadding: Theme.filledButtonPaddingX
    rightPadding: Theme.filledButtonPaddingX
    topPadding: Theme.filledButtonPaddingY
    bottomPadding: Theme.filledButtonPaddingY
    implicitWidth: Math.max(Theme.filledButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.filledButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: text

    // Icon and label centred together, also in a button wider than they are. The face is a
    // plain child centred on the content area; the content item only gives its size (an id
    // inside the deferred content item would make Qt create it at once).
    contentItem: Item {
        implicitWidth: face.implicitWidth
        implicitHeight: face.implicitHeight
    }

    Row {
        id: face
        objectName: "filled-button-face"
        anchors.centerIn: control.contentItem
        spacing: Theme.spacingS

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconGlyph !== ""
            glyph: control.iconGlyph
            size: control.iconSize
            color: Theme.white
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: Theme.white
        }
    }

    background: Rectangle {
        radius: Theme.buttonRadius
        color: control.down ? Qt.darker(control.color, 1.15)
                            : control.hovered ? Qt.lighter(control.color, 1.08) : control.color
        FocusRing {
            shown: control.visualFocus
            controlRadius: Theme.buttonRadius
        }
    }
}
