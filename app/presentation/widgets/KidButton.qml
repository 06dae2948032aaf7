import QtQuick
import Snoopwick

// The big call-to-action button of the child's screens. Without a `pressAction` it is shown
// disabled and does nothing.
FilledButton {
    id: control

    // Run on press; null leaves the button disabled.
    property var pressAction: null

    color: Theme.coral
    iconSize: Theme.iconL
    enabled: typeof pressAction === "function"
    implicitWidth: Math.max(Theme.kidButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.kidButtonMinHeight, implicitContentHeight + topPadding + bottomPadding)

    onClicked: control.pressAction.call(control)
}
