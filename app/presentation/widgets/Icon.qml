import QtQuick
import Snoopwick

// One icon glyph, coloured like text; decoration only, never announced.
Text {
    property string glyph
    property real size: Theme.iconM

    text: glyph
    font.family: Theme.iconFamily
    font.pixelSize: size
    verticalAlignment: Text.AlignVCenter
    horizontalAlignment: Text.AlignHCenter
    Accessible.ignored: true
}
