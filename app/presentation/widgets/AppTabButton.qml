import QtQuick
import QtQuick.Templates as T
import Snoopwick

// One tab of an AppTabBar: white text on the navy bar, underlined in gold while chosen.
T.TabButton {
    id: control

    padding: Theme.spacingM
    leftPadding: Theme.spacingXl
    rightPadding: Theme.spacingXl
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: Text {
        text: control.text
        font: Theme.labelLarge
        color: Theme.white
        opacity: control.checked ? 1 : Theme.inactiveTabOpacity
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: control.down ? Theme.pressedOnDark : control.hovered ? Theme.hoveredOnDark : "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.tabIndicatorHeight
            visible: control.checked
            color: Theme.gold
        }
        FocusRing {
            shown: control.visualFocus
            controlRadius: 0
        }
    }
}
