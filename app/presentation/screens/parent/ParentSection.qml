import QtQuick
import Snoopwick

// One section of a grown-ups' page: a card with its title in the large style over its content.
AppCard {
    id: section

    property string title
    default property alias content: body.data

    width: parent ? parent.width : implicitWidth

    // A plain child: the pane puts it in its content item and takes its size from it.
    Column {
        id: column
        width: section.availableWidth
        spacing: Theme.spacingM

        Heading {
            width: column.width
            text: section.title
            font: Theme.titleLarge
            wrapMode: Text.Wrap
        }
        Column {
            id: body
            width: column.width
            spacing: Theme.spacingM
        }
    }
}
