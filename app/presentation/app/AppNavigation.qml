import QtQuick
import QtQuick.Controls

// The game's page stack. Screens reach it as `StackView.view` and open child-facing screens with
// kidRoute, which honours the reduce-motion setting; the screens below stay alive.
StackView {
    id: navigation

    // Per page depth: whether that page came in without movement, so that it leaves without it.
    property var _stillAtDepth: []

    // Opens `screen` (a Component or URL) with `properties`; returns the new page. With
    // `reduceMotion` the page is there at once, unchanged from its first frame.
    function kidRoute(screen, properties, reduceMotion) {
        const page = push(screen, properties || {},
                          reduceMotion ? StackView.Immediate : StackView.PushTransition)
        _stillAtDepth[depth] = reduceMotion
        return page
    }

    // Closes the top page the way it came in.
    function closePage() {
        const still = _stillAtDepth[depth] === true
        _stillAtDepth[depth] = undefined
        return pop(still ? StackView.Immediate : StackView.PopTransition)
    }
}
