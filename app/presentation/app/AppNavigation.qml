import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The game's page stack. A screen finds it as `T.StackView.view as AppNavigation`.
//
// Opening: kidRoute(screen, properties) slides the new page in, or, while the "Reduce motion"
// setting is on, shows it at once, unchanged from its first frame. It returns the new page; the
// screens below stay alive.
// Replacing: replaceKidRoute(screen, properties) puts a screen in the place of the top page (a
// passing page such as a briefing); the new page owes the old one's opener.
// Returning: a page closes itself with closePage(result), or closePage() for its back button.
// An opener that waits passes itself and a function as the last two arguments:
//     navigation.kidRoute(puzzle, { index: 2 }, screen, result => ...)
// The function runs once the page has closed, with its result (undefined after a back button),
// and not at all when the opener no longer exists by then.
T.StackView {
    id: navigation

    // Whether pages change at once, without a slide: the "Reduce motion" setting, read at each
    // change of page. The authors' preview sets it for good.
    property bool reduceMotion: motion.reduceMotion

    implicitWidth: implicitBackgroundWidth
    implicitHeight: implicitBackgroundHeight

    // Qt's standard page transition: the new page slides in from the side as the old one leaves.
    pushEnter: Transition {
        XAnimator { from: navigation.width; to: 0; duration: Theme.pageSlideMs; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: -navigation.width; duration: Theme.pageSlideMs; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        XAnimator { from: -navigation.width; to: 0; duration: Theme.pageSlideMs; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        XAnimator { from: 0; to: navigation.width; duration: Theme.pageSlideMs; easing.type: Easing.OutCubic }
    }
    replaceEnter: pushEnter
    replaceExit: pushExit

    MotionSetting {
        id: motion
    }

    PageReturns {
        id: returns
    }

    function kidRoute(screen, properties, opener, whenClosed) {
        const still = reduceMotion
        const page = push(screen, properties || {},
                          still ? T.StackView.Immediate : T.StackView.PushTransition)
        returns.opened(page, still, opener || null, whenClosed || null)
        return page
    }

    function replaceKidRoute(screen, properties) {
        const still = reduceMotion
        returns.closing(currentItem)
        const page = replace(screen, properties || {},
                             still ? T.StackView.Immediate : T.StackView.ReplaceTransition)
        returns.replacedBy(page, still)
        return page
    }

    // Closes the top page the way it came in and hands `result` to its opener.
    function closePage(result) {
        const still = returns.closing(currentItem)
        pop(still ? T.StackView.Immediate : T.StackView.PopTransition)
        returns.closed(result)
    }
}
