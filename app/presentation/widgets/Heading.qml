import QtQuick
import Snoopwick

// A title that screen readers announce as a heading: every screen's headings are one of these.
Text {
    color: Theme.ink
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
