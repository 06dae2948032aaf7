import QtQuick
import Snoopwick

// What every tile, card and basket of a puzzle view shares: while it can be tapped it is a button
// for screen readers, reached with Tab or the arrow keys and pressed with a click, Space or Enter;
// otherwise it is only read out. The violet ring shows where the keyboard is.
Item {
    id: control

    property bool tappable: false
    property string spokenLabel
    property real ringRadius: Theme.tileRadius
    // The keyboard focus arrives only from the keyboard: a click never takes it.
    readonly property bool visualFocus: activeFocus

    signal tapped()

    // Qt refuses to take the stop away from the item that has the focus: that waits until it leaves.
    activeFocusOnTab: tappable || activeFocus
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: spokenLabel
    Accessible.focusable: tappable
    Accessible.onPressAction: if (tappable) tapped()
    Keys.onSpacePressed: if (tappable) tapped()
    Keys.onReturnPressed: if (tappable) tapped()
    Keys.onEnterPressed: if (tappable) tapped()
    Keys.onLeftPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    Keys.onUpPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
    Keys.onRightPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onDownPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)

    TapHandler {
        enabled: control.tappable
        onTapped: control.tapped()
    }
    HoverHandler {
        cursorShape: control.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    FocusRing {
        z: 1
        shown: control.visualFocus
        controlRadius: control.ringRadius
    }
}
