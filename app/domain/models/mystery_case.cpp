#include "domain/models/mystery_case.h"

#include "domain/models/content_format_exception.h"
#include "domain/models/content_rules.h"
#include "support/text.h"

namespace snoopwick {
namespace {

using content_rules::quoted;

constexpr std::size_t kDefaultLimit = 600;

[[noreturn]] void refuse(std::string message) { throw ContentFormatException(std::move(message)); }

std::string textField(const Json& object, std::string_view key, std::size_t limit = kDefaultLimit) {
    const auto check = content_rules::checkText(object, key, limit);
    if (check.tooLong) refuse(quoted(key) + " is too long");
    if (!check.present) refuse(quoted(key) + " must be a non-empty string");
    return check.value;
}

std::vector<std::string> listField(const Json& object, std::string_view key, std::size_t least) {
    const std::string countMessage =
        quoted(key) + " must list " + std::to_string(least) + "\u2013" + "8 entries";
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() < least || it->size() > 8)
        refuse(countMessage);
    std::vector<std::string> entries;
    for (const auto& entry : *it) {
        std::string trimmed = entry.is_string() ? text::trim(entry.get_ref<const std::string&>())
                                                : std::string();
        if (trimmed.empty()) refuse(quoted(key) + " entries must be non-empty strings");
        entries.push_back(std::move(trimmed));
    }
    return entries;
}

const Json& objectField(const Json& object, std::string_view key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_object()) refuse(quoted(key) + " must be an object");
    return *it;
}

int rangeField(const Json& object, std::string_view key, const std::string& message) {
    if (!content_rules::isIntegerIn(object, key, 1, 5)) refuse(message);
    return static_cast<int>(*jsonInteger(object.at(key)));
}

}  // namespace

MysteryCase MysteryCase::fromJson(const Json& json, const std::string& packId, int number) {
    if (!json.is_object()) refuse("a case file must hold a JSON object");
    MysteryCase c;
    c.packId = packId;
    c.number = number;

    c.caseId = textField(json, "caseId", 80);
    if (!content_rules::isIdentifier(c.caseId, 80))
        refuse("caseId \"" + c.caseId + "\" has unsupported characters");

    const auto puzzles = json.find("puzzles");
    if (puzzles == json.end() || !puzzles->is_array() || puzzles->empty() || puzzles->size() > 4)
        refuse("\"puzzles\" must list 1\u20134 puzzles");

    const Json& solution = objectField(json, "solution");
    const Json& reward = objectField(json, "reward");
    const Json& difficulty = objectField(json, "difficulty");

    c.stars = rangeField(reward, "stars", "reward.stars must be 1\u20135");

    c.title = textField(json, "title", 120);
    c.location = textField(json, "location", 120);
    c.briefing = textField(json, "briefing", 600);
    c.clues = listField(json, "clues", 2);

    for (const auto& entry : *puzzles) {
        if (!entry.is_object()) refuse("each puzzle must be an object");
        PuzzleSpec puzzle;
        puzzle.type = textField(entry, "type", 60);
        puzzle.goal = textField(entry, "goal", 300);
        c.puzzles.push_back(std::move(puzzle));
    }

    c.answer = textField(solution, "answer");
    c.reveal = textField(solution, "reveal");
    c.hints = listField(json, "hints", 1);
    c.collectible = textField(reward, "collectible", 120);
    c.narration = textField(json, "narration");

    for (ChallengeLevel level : kChallengeLevels) {
        const std::string name(nameOf(level));
        c.difficulty[static_cast<int>(level)] =
            rangeField(difficulty, name, "difficulty." + name + " must be 1\u20135");
    }
    return c;
}

}  // namespace snoopwick
