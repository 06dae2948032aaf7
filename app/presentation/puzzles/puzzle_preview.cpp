/*
 * Builds the opening for one requested puzzle and turns the way the screen closes into an exit
 * code.
 */
#include "puzzles/puzzle_preview.h"

#include <algorithm>

namespace snoopwick {

bool PuzzlePreview::isAskedFor(const std::vector<std::string>& arguments) {
    return std::ranges::find(arguments, kOption) != arguments.end();
}

PuzzlePreview::PuzzlePreview(const PuzzleRequest& request,
                             std::function<void(int exitCode)> endProgram, std::ostream& out,
                             QObject* parent)
    : QObject(parent), endProgram_(std::move(endProgram)), out_(out) {
    const std::uint64_t seed = request.seed;
    opening_.setup = {.kind = puzzleKindFromType(request.type),
                      .difficulty = request.difficulty,
                      .type = request.type,
                      .goal = "This is where the case tells what the puzzle is for.",
                      .hints = {"First hint.", "Second hint.", "Third hint."},
                      .seedFor = [seed](int attempt) {
                          // With seed 7, attempt 2 gives 9; the seed is captured by value, so the
                          // request need not outlive the constructor.
                          return seed + static_cast<std::uint64_t>(attempt);
                      }};
    // No pack of its own: the cues come from the built-in pack once the library has loaded.
    opening_.pack = std::make_shared<const CasePack>();
}

void PuzzlePreview::finish(const QVariant& result) {
    // The variant's type tells the two endings apart: an empty variant has another type and so
    // counts as leaving.
    if (result.metaType() != QMetaType::fromType<PuzzleResultValue>()) {
        endProgram_(kLeft);
        return;
    }
    // std::endl flushes the line before the callback runs, since that call may end the process.
    out_ << "hintsUsed=" << result.value<PuzzleResultValue>().hintsUsed() << std::endl;
    endProgram_(kCollected);
}

}  // namespace snoopwick
