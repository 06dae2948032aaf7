import QtQuick
import QtQuick.Templates as T
import Snoopwick

// A round button that shows one icon; its tool tip is also what screen readers announce.
T.Button {
    id: control

    property string glyph
    property real iconSize: Theme.iconXxl
    property color iconColor: Theme.white
    property string tip

    implicitWidth: iconSize + Theme.iconButtonRim
    implicitHeight: iconSize + Theme.iconButtonRim
    Accessible.name: tip

    contentItem: Icon {
        glyph: control.glyph
        size: control.iconSize
        color: control.iconColor
    }

    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.pressedOnDark : control.hovered ? Theme.hoveredOnDark : "transparent"
        FocusRing {
            shown: control.visualFocus
            controlRadius: width / 2
        }
    }

    Hint {
        text: control.tip
    }
}
