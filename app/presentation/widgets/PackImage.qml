import QtQuick
import Snoopwick

// A picture of a case pack, decoded no wider than needed. Deep navy until the first picture is
// ready, the fallback when it is missing or broken, and the old picture until a new one is ready.
Item {
    id: root

    // A pack from the library (std::shared_ptr<const CasePack>).
    property var pack
    // Relative to the pack's root, "/"-separated; empty shows the fallback.
    property string path
    property int fit: Image.PreserveAspectCrop
    property string semanticLabel
    // Physical pixels; 0 follows the window's width. With decodesAtItsWidth the picture follows
    // this item's width, and decodeWidth is the most it is decoded at.
    property int decodeWidth: 0
    property bool decodesAtItsWidth: false

    Accessible.role: Accessible.Graphic
    Accessible.name: semanticLabel
    Accessible.ignored: semanticLabel === ""

    PackImageModel {
        id: model
        pack: root.pack
        path: root.path
        decodeWidth: root.decodeWidth
        windowWidth: root.Window.width
        decodesAtBoxWidth: root.decodesAtItsWidth
        boxWidth: root.width
        devicePixelRatio: root.Screen.devicePixelRatio
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.deepNavy
        visible: model.showsLoadingFill
    }

    // Qt asks the picture provider for sourceSize × the device pixel ratio. The Image crops a
    // covering picture to its own box, so nothing here clips: a clip made Qt 6.4's OpenGL renderer
    // lose the items drawn over pictures inside a clipped list.
    Image {
        objectName: "picture"
        anchors.fill: parent
        visible: !model.showsFallback
        source: model.shownSource
        sourceSize.width: model.shownDecodedWidth / root.Screen.devicePixelRatio
        fillMode: root.fit
        asynchronous: true
    }

    // Loaded the way the shown picture is (fill mode included, which Qt keys its picture cache
    // on), so that showing it decodes nothing again.
    Image {
        visible: false
        source: model.source
        sourceSize.width: model.decodedWidth / root.Screen.devicePixelRatio
        fillMode: root.fit
        asynchronous: true
        onStatusChanged: {
            if (status === Image.Ready)
                model.pictureReady(source)
            else if (status === Image.Error)
                model.pictureFailed(source)
        }
    }

    ImageFallback {
        objectName: "fallback"
        anchors.fill: parent
        visible: model.showsFallback
    }
}
