import QtQuick
import Snoopwick

// What a case's screen shows, centred, when no playable pack holds the case any more.
Text {
    objectName: "case-not-available"
    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent.width - 2 * Theme.spacingXl)
    font: Theme.titleLarge
    color: Theme.ink
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
}
