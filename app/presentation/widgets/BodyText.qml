import QtQuick
import Snoopwick

// Running text in the theme's large body style: ink, wrapped, 1.45 × the font size from line to
// line.
Text {
    font: Theme.bodyLarge
    lineHeightMode: Text.FixedHeight
    lineHeight: Theme.bodyLargeLineHeight
    color: Theme.ink
    wrapMode: Text.Wrap
}
