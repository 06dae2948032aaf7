#pragma once

#include <QMetaType>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "app/app_export.h"
#include "domain/models/case_pack.h"
#include "domain/puzzles/play/puzzle_screen_play.h"

namespace snoopwick {

// What an opener hands the puzzle screen: the puzzle to deal (PuzzleSetup::forSession for a
// case's puzzle) and the pack whose cues the screen plays.
struct SNOOPWICK_APP_EXPORT PuzzleOpening {
    Q_GADGET
    QML_VALUE_TYPE(puzzleOpening)

public:
    PuzzleSetup setup;
    std::shared_ptr<const CasePack> pack;
};

// What the puzzle screen closes with when the child collects the clue; `hintsUsed` in QML.
struct SNOOPWICK_APP_EXPORT PuzzleResultValue {
    Q_GADGET
    QML_VALUE_TYPE(puzzleResult)
    Q_PROPERTY(int hintsUsed READ hintsUsed CONSTANT)

public:
    PuzzleResult result;

    int hintsUsed() const { return result.hintsUsed; }
};

}  // namespace snoopwick
