import QtQuick
import Snoopwick

// The centred heading that every puzzle view starts with. Its emoji are shown as pictures.
Heading {
    property string sentence

    width: parent ? parent.width : implicitWidth
    text: InlineEmoji.styled(sentence, font.pixelSize)
    textFormat: Text.RichText
    font: Theme.titleLarge
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    bottomPadding: Theme.spacingS
    Accessible.name: sentence
}
