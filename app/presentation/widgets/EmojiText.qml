import QtQuick
import Snoopwick

// Emoji drawn with the colour emoji family (see fonts.h); decoration only, never announced.
Text {
    property real size: 30

    font.family: Theme.emojiFamily
    font.pixelSize: size
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
