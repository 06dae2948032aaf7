/*
 * Deals one puzzle from a type text, difficulty and seed, and prints it as JSON.
 */
#include <algorithm>
#include <stdexcept>

#include "commands.h"
#include "domain/puzzles/puzzle_data.h"
#include "domain/puzzles/puzzle_json.h"
#include "domain/puzzles/puzzle_request.h"
#include "support/lower_case.h"

namespace snoopwick::packtool {

int puzzle(const Args& args, std::ostream& out, std::ostream& err) {
    PuzzleRequest request;
    try {
        request = PuzzleRequest::parse(args, "--type");
    } catch (const std::invalid_argument& error) {
        err << "packtool: " << error.what() << "\n";
        return 2;
    }
    const PuzzleKind kind = puzzleKindFromType(request.type);
    // Out-of-range difficulties are pulled in, 0 to 1 and 9 to 5, and the report shows the value
    // used.
    const int dealt = std::clamp(request.difficulty, 1, 5);
    // Generation gets the type in lower case; the report keeps it as typed.
    const PuzzleData data =
        PuzzleData::generate(kind, dealt, request.seed, text::lowerCase(request.type));
    out << puzzleReport(request.type, dealt, request.seedAsWritten(), data).dump(2) << "\n";
    return 0;
}

}  // namespace snoopwick::packtool
