import QtQuick
import Snoopwick

// Rounds the corners of the picture under it: a band of the page's colour whose inner edge is the
// rounded rectangle (Qt 6.4's Quick has no rounded clip of its own). It reaches half a radius
// beyond the picture, over nothing but the page.
Rectangle {
    property real cornerRadius: Theme.radiusXxl
    readonly property real band: cornerRadius / 2

    anchors.fill: parent
    anchors.margins: -band
    radius: cornerRadius + band
    color: "transparent"
    border.width: band
    border.color: Theme.pageBackground
}
