import QtQuick
import Snoopwick

// One square tile of a puzzle view: a letter, a picture or a number in the look of its state,
// with the state's badge in the top-right corner. The delegate of a TileRows model, whose roles
// it takes.
PuzzleTarget {
    id: tile

    // What the tile shows; the automation snapshot reads it.
    required property string text
    required property int tileState
    required property int tileId
    required property string caption
    // An empty place (a word's missing letter) rather than a tile.
    required property bool gap
    required tappable
    required spokenLabel

    property real size: Theme.wordLetterTile
    property real fontSize: size / 2
    // Pictures need the colour emoji font; letters and numbers take the game's own.
    property bool emoji: true
    readonly property int look: tileState
    // A badge for each state, in the order of TileState.
    readonly property var badges: ["", Icons.touchApp, Icons.checkCircle, Icons.cancel,
                                   Icons.lightbulb, ""]

    objectName: tileId > 0 ? "puzzle-tile-" + tileId : ""
    width: size
    height: size

    TileFace {
        anchors.fill: parent
        visible: !tile.gap
        look: tile.look
    }

    // A picture is the colour emoji drawn once for the whole program (EmojiText): laid out as
    // text, the font would decode it again for every tile that shows it. Its size (which a half
    // tile always holds) follows the tile's size only in steps, so that few sizes are drawn.
    EmojiText {
        anchors.fill: face
        text: face.picture ? tile.text : ""
        size: Math.floor(tile.fontSize / Theme.tilePictureStep) * Theme.tilePictureStep
        opacity: Theme.tileContentOpacities[tile.look]
    }

    Text {
        id: face

        readonly property bool picture: tile.emoji && !tile.gap

        anchors.fill: parent
        anchors.margins: tile.size / 10
        anchors.bottomMargin: caption.visible ? caption.height : tile.size / 10
        text: picture ? "" : tile.text
        font.family: Theme.fontFamily
        font.pixelSize: tile.gap ? tile.size * 0.8 : tile.fontSize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.spacingS
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.ink
        opacity: Theme.tileContentOpacities[tile.look]
        Accessible.ignored: true
    }

    Text {
        id: caption
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.spacingXxs
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: tile.caption
        font: Theme.tag
        color: Theme.ink
        Accessible.ignored: true
    }

    Icon {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: -Theme.spacingXs
        visible: glyph !== "" && !tile.gap
        glyph: tile.badges[tile.look]
        size: tile.size / 4
        color: Theme.tileBorders[tile.look]
    }
}
