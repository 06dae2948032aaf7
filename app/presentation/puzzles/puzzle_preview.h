#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_export.h"
#include "domain/puzzles/puzzle_request.h"
#include "puzzles/puzzle_opening.h"

namespace snoopwick {

// The pack authors' preview, `snoopwick --preview-puzzle TEXT --difficulty D --seed S`: the puzzle
// screen alone, on the puzzle that `packtool puzzle` prints for the same words, with a stand-in
// case note and the hints "First hint.", "Second hint." and "Third hint."; "New puzzle" deals the
// seed S + 1, S + 2 and so on. Collecting the clue prints "hintsUsed=N" and ends the program with
// 0; the back button ends it with 3.
class SNOOPWICK_APP_EXPORT PuzzlePreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The program makes the preview from its command line")
    Q_PROPERTY(snoopwick::PuzzleOpening opening READ opening CONSTANT)

public:
    static constexpr std::string_view kOption = "--preview-puzzle";
    static constexpr int kCollected = 0;
    static constexpr int kLeft = 3;
    static constexpr int kBadArgument = 2;

    // True when the command line asks for a preview.
    static bool isAskedFor(const std::vector<std::string>& arguments);

    PuzzlePreview(const PuzzleRequest& request, std::function<void(int exitCode)> endProgram,
                  std::ostream& out, QObject* parent = nullptr);

    PuzzleOpening opening() const { return opening_; }

    // What the puzzle screen closed with: a result after "Collect my clue", nothing after back.
    Q_INVOKABLE void finish(const QVariant& result);

private:
    PuzzleOpening opening_;
    std::function<void(int)> endProgram_;
    std::ostream& out_;
};

}  // namespace snoopwick
