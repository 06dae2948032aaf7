import QtQuick
import Snoopwick

// The centred heading that every puzzle view starts with.
Text {
    width: parent ? parent.width : implicitWidth
    font: Theme.titleLarge
    color: Theme.ink
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    bottomPadding: Theme.spacingS
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
