/*
 * Writes a dealt puzzle as JSON through one toJson overload per record type, with shared overloads
 * for items and item lists. A visit on the variant selects the overload, and the report wraps its
 * result with the texts of the kind. A new kind of puzzle needs its own overload here, since the
 * visit has to compile for each alternative.
 */
#include "domain/puzzles/puzzle_json.h"

#include <string>

namespace snoopwick {
namespace {

Json toJson(const PuzzleItem& item) {
    return Json{{"emoji", item.emoji}, {"name", item.name}, {"group", nameOf(item.group)}};
}

Json toJson(const std::vector<PuzzleItem>& items) {
    // Starting from an explicit array makes an empty vector an empty list instead of null.
    Json list = Json::array();
    for (const PuzzleItem& item : items) list.push_back(toJson(item));
    return list;
}

Json toJson(const HiddenObjectPuzzle& puzzle) {
    return Json{
        {"columns", puzzle.columns}, {"items", toJson(puzzle.items)}, {"targets", puzzle.targets}};
}

Json toJson(const SpotDifferencePuzzle& puzzle) {
    // The differences are cell indices that hold for both pictures, so the two lists must keep
    // their cell order.
    return Json{{"columns", puzzle.columns},
                {"left", toJson(puzzle.left)},
                {"right", toJson(puzzle.right)},
                {"differences", puzzle.differences}};
}

Json toJson(const SequencePuzzle& puzzle) {
    return Json{{"shown", puzzle.shown},
                {"choices", puzzle.choices},
                {"answer", puzzle.answer},
                {"period", puzzle.period},
                {"rule", puzzle.rule}};
}

Json toJson(const MemoryPuzzle& puzzle) {
    return Json{{"columns", puzzle.columns}, {"cards", toJson(puzzle.cards)}};
}

Json toJson(const MazePuzzle& puzzle) {
    return Json{{"size", puzzle.size},
                {"openRight", puzzle.openRight},
                {"openDown", puzzle.openDown},
                {"startCell", puzzle.startCell},
                {"goalCell", puzzle.goalCell}};
}

Json toJson(const CountingPuzzle& puzzle) {
    Json pictures = Json::array();
    for (const auto& picture : puzzle.pictures) {
        // A gap is written as null rather than left out, so the later pictures keep their
        // positions: a gap in the middle of three gives item, null, item.
        pictures.push_back(picture ? toJson(*picture) : Json(nullptr));
    }
    return Json{{"question", puzzle.question},     {"pictures", pictures},
                {"target", toJson(puzzle.target)}, {"options", puzzle.options},
                {"answer", puzzle.answer},         {"tip", puzzle.tip}};
}

Json toJson(const SortingPuzzle& puzzle) {
    Json groups = Json::array();
    for (const ItemGroup group : puzzle.groups) groups.push_back(nameOf(group));
    return Json{{"groups", groups}, {"items", toJson(puzzle.items)}};
}

Json toJson(const MatchingPuzzle& puzzle) {
    Json rounds = Json::array();
    for (const MatchingRound& round : puzzle.rounds) {
        // The clue key is written even for a round without a clue, so every round has the same
        // four fields.
        rounds.push_back(Json{{"prompt", round.prompt},
                              {"clue", round.clue ? toJson(*round.clue) : Json(nullptr)},
                              {"options", toJson(round.options)},
                              {"answer", round.answer}});
    }
    return Json{{"rounds", rounds}};
}

Json toJson(const LogicPuzzle& puzzle) {
    Json suspects = Json::array();
    for (const Suspect& suspect : puzzle.suspects) {
        suspects.push_back(Json{{"name", suspect.name},
                                {"emoji", suspect.emoji},
                                {"hat", suspect.hat},
                                {"item", toJson(suspect.item)}});
    }
    // JSON keys are strings, so the suspect's index is turned into text: suspect 2 ruled out by
    // statement 0 becomes "2": 0. The entries go in one by one in the vector's order, and a second
    // entry for the same suspect would replace the first one's statement.
    Json ruledOutBy = Json::object();
    for (const RuledOut& entry : puzzle.ruledOutBy) {
        ruledOutBy[std::to_string(entry.suspect)] = entry.statement;
    }
    return Json{{"suspects", suspects},
                {"statements", puzzle.statements},
                {"culprit", puzzle.culprit},
                {"ruledOutBy", ruledOutBy}};
}

Json toJson(const WordPuzzle& puzzle) {
    return Json{{"answer", puzzle.answer}, {"letters", puzzle.letters}};
}

}  // namespace

Json puzzleToJson(const PuzzleData& puzzle) {
    return std::visit([](const auto& record) { return toJson(record); }, puzzle.record);
}

Json puzzleReport(std::string_view type, int difficulty, const Json& seed,
                  const PuzzleData& puzzle) {
    // The kind comes from the record, not from the type text, so the report names what was really
    // dealt. The difficulty is written as passed: when a request for 9 is dealt at 5, the caller
    // has to pass 5.
    const PuzzleKind kind = puzzle.kind();
    return Json{{"type", type},
                {"kind", nameOf(kind)},
                {"title", titleOf(kind)},
                {"emoji", emojiOf(kind)},
                {"difficulty", difficulty},
                {"seed", seed},
                {"puzzle", puzzleToJson(puzzle)}};
}

}  // namespace snoopwick
