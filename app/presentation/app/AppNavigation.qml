import QtQuick
import QtQuick.Templates as T

// The game's page stack. Screens reach it as `T.StackView.view` and open child-facing screens
// with kidRoute, which honours the reduce-motion setting; the screens below stay alive.
T.StackView {
    id: navigation

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight

    // Qt's standard page transition: the new page slides in from the side as the old one leaves.
    pushEnter: Transition {
        XAnimator { from: navigation.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -navigation.width; duration: 400; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        XAnimator { from: -navigation.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        XAnimator { from: 0; to: navigation.width; duration: 400; easing.type: Easing.OutCubic }
    }
    replaceEnter: pushEnter
    replaceExit: pushExit

    // Per page depth: whether that page came in without movement, so that it leaves without it.
    property var _stillAtDepth: []

    // Opens `screen` (a Component or URL) with `properties`; returns the new page. With
    // `reduceMotion` the page is there at once, unchanged from its first frame.
    function kidRoute(screen, properties, reduceMotion) {
        const page = push(screen, properties || {},
                          reduceMotion ? T.StackView.Immediate : T.StackView.PushTransition)
        _stillAtDepth[depth] = reduceMotion
        return page
    }

    // Closes the top page the way it came in.
    function closePage() {
        const still = _stillAtDepth[depth] === true
        _stillAtDepth[depth] = undefined
        return pop(still ? T.StackView.Immediate : T.StackView.PopTransition)
    }
}
