#pragma once

namespace snoopwick::testing {

// The puzzle screen in the game's navigation, opened on `opening` as a case opens it, the way an
// opener waits for its result: `received` says "hints N" once the page closes with one.
inline constexpr const char* kPuzzleScreenOpener = R"(
import QtQuick
import Snoopwick
AppNavigation {
    id: navigation
    width: 1280
    height: 800
    property puzzleOpening opening
    property string received: "nothing yet"
    reduceMotion: true
    initialItem: Item {}
    Component {
        id: screen
        PuzzleScreen {}
    }
    function openPuzzle() {
        kidRoute(screen, { opening: navigation.opening }, navigation, result => {
            navigation.received = result === undefined ? "no result" : "hints " + result.hintsUsed
        })
    }
}
)";

}  // namespace snoopwick::testing
