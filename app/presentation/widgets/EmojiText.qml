import QtQuick
import Snoopwick

// Emoji (one, or a few on one line) drawn with the colour emoji family (see fonts.h) as a picture
// that is drawn once per emoji and size for the whole program (emoji_picture_provider.h): laying
// out the emoji font as text decodes its pictures again every time. Decoration only, never
// announced. Centred in the space it is given.
Image {
    property string text
    property real size: Theme.emojiS  // the font's pixel size

    // Drawn once it shows: a hidden one (a failure message, a fallback, a badge not yet earned)
    // costs its first frame nothing.
    source: !visible || text.trim() === "" ? "" : "image://emoji/" + encodeURIComponent(text)
    sourceSize.height: Math.round(size)
    fillMode: Image.Pad
    horizontalAlignment: Image.AlignHCenter
    verticalAlignment: Image.AlignVCenter
    Accessible.ignored: true
}
