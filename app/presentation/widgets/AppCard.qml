import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The theme's card: cream, flat, rounded, with a thin card-edge border.
T.Pane {
    padding: Theme.spacingXl
    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)

    background: Rectangle {
        color: Theme.cream
        radius: Theme.cardRadius
        border.width: Theme.cardBorder
        border.color: Theme.cardEdge
    }
}
