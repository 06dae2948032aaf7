import QtQuick
import QtQuick.Templates as T
import Snoopwick

// The game's page stack. A screen finds it as `T.StackView.view as AppNavigation`.
//
// Opening: kidRoute(screen, properties, reduceMotion) for the child's screens (with reduce
// motion the page is there at once, unchanged from its first frame), openPage(screen, properties)
// for the standard slide. Both return the new page; the screens below stay alive.
// Returning: a page closes itself with closePage(result), or closePage() for its back button.
// An opener that waits passes itself and a function as the last two arguments:
//     navigation.kidRoute(puzzle, { index: 2 }, reduceMotion, screen, result => ...)
// The function runs once the page has closed, with its result (undefined after a back button),
// and not at all when the opener no longer exists by then.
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

    PageReturns {
        id: returns
    }

    function kidRoute(screen, properties, reduceMotion, opener, whenClosed) {
        const page = push(screen, properties || {},
                          reduceMotion ? T.StackView.Immediate : T.StackView.PushTransition)
        returns.opened(page, reduceMotion === true, opener || null, whenClosed || null)
        return page
    }

    function openPage(screen, properties, opener, whenClosed) {
        return kidRoute(screen, properties, false, opener, whenClosed)
    }

    // Closes the top page the way it came in and hands `result` to its opener.
    function closePage(result) {
        const still = returns.closing(currentItem)
        pop(still ? T.StackView.Immediate : T.StackView.PopTransition)
        returns.closed(result)
    }
}
