import QtQuick
import Snoopwick

// A case's scene: its picture at 16:9 with rounded corners, announced with `label`. What it holds
// (the investigation's spots) is drawn over the picture.
Item {
    id: scene

    property var pack
    property string path
    property string label
    default property alias overlay: overlayLayer.data

    implicitHeight: width * 9 / 16

    PackImage {
        anchors.fill: parent
        pack: scene.pack
        path: scene.path
        semanticLabel: scene.label
        // A scene is shown at a part of the window's width: fewer pixels to decode and draw.
        decodesAtItsWidth: true
    }

    RoundedCorners {}

    Item {
        id: overlayLayer
        anchors.fill: parent
    }
}
