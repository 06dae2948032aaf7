import QtQuick

// Tells once, as soon as the window has drawn its first frame with this item in it: screens start
// their sound then, not while they are still being built.
Item {
    id: watch

    property bool drawn: false

    signal shown()

    Connections {
        target: watch.Window.window
        enabled: !watch.drawn
        function onFrameSwapped() {
            watch.drawn = true
            watch.shown()
        }
    }
}
