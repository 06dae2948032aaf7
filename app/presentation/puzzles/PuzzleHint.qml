import QtQuick
import Snoopwick

// The line of help that a view shows at some hint levels; nothing while it is empty.
BodyText {
    width: parent ? parent.width : implicitWidth
    visible: text !== ""
    horizontalAlignment: Text.AlignHCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
