import QtQuick
import Snoopwick

// The centred heading that every puzzle view starts with.
Heading {
    width: parent ? parent.width : implicitWidth
    font: Theme.titleLarge
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    bottomPadding: Theme.spacingS
}
