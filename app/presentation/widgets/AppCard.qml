import QtQuick
import QtQuick.Controls
import Snoopwick

// The theme's card: cream, flat, rounded, with a thin card-edge border.
Pane {
    padding: 24

    background: Rectangle {
        color: Theme.cream
        radius: Theme.cardRadius
        border.width: Theme.cardBorder
        border.color: Theme.cardEdge
    }
}
