/*
 * Turns a case file into a MysteryCase along two routes that share one set of rules. valueOf
 * copies a decoded JSON document into a small CaseValue tree, while readValue builds the same tree
 * directly from text. caseFrom then reads the fields from that tree and throws at the first broken
 * rule. The two builders must agree on kinds, depth and repeated keys, or the same file would be
 * judged differently by route.
 */
#include "domain/models/mystery_case.h"

#include "domain/models/case_text.h"

#include <algorithm>

#include "domain/models/content_format_exception.h"
#include "domain/models/content_rules.h"
#include "support/json_reader.h"
#include "support/lower_case.h"
#include "support/text.h"

namespace snoopwick {
namespace {

using content_rules::quoted;

// In UTF-16 code units; it applies to the answer, reveal and narration, which pass no limit of
// their own.
constexpr std::size_t kDefaultLimit = 600;

// The keys that the rules read, at any level; every other member is skipped unread.
constexpr std::string_view kKeysRead[] = {
    "caseId", "title",    "location", "briefing", "clues",  "puzzles",    "solution",
    "hints",  "reward",   "narration", "difficulty", "type", "goal",      "answer",
    "reveal", "stars",    "collectible", "rookie", "detective", "superSleuth", "suspects",
    "ruledOutBy"};

// Both tree builders filter by this, so a rule that reads a new key needs the key in kKeysRead;
// otherwise the member looks absent even when the file has it.
bool isKeyRead(std::string_view key) {
    return std::find(std::begin(kKeysRead), std::end(kKeysRead), key) != std::end(kKeysRead);
}

// A value of a case file as the rules see it. The rules look three levels down at most (a
// puzzle's goal), so an array or object found there keeps its kind but not its content.
struct CaseValue {
    // `other` covers true, false, null and numbers that are not integers. Keeping it apart from
    // `absent` matters for suspects: leaving the key out is allowed, but "suspects": null is
    // refused.
    enum class Kind { absent, string, integer, array, object, other };
    // Counted from the file at level 0: the puzzles list is 1, one puzzle is 2 and its goal is 3.
    // The cap also bounds how deep valueOf and readValue recurse, however deeply a file is nested.
    static constexpr int kLevelsKept = 3;

    Kind kind = Kind::absent;
    std::string text;
    long long integer = 0;
    std::vector<CaseValue> items;
    // The keys read, in file order, and their values. Two lists rather than one of pairs: a pair
    // may not hold the type that is still being declared.
    std::vector<std::string> keys;
    // Runs parallel to `keys`: members[i] belongs to keys[i], so both lists must grow together.
    std::vector<CaseValue> members;

    // A missing key gives a shared absent value instead of failing, so callers need only test the
    // kind. The same happens on a value that is no object, since its key list is empty.
    const CaseValue& operator[](std::string_view key) const {
        static const CaseValue kAbsent;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) return members[i];
        }
        return kAbsent;
    }

    // Like a JSON document, a key given twice keeps its first place and its last value.
    void setMember(std::string key, CaseValue value) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                members[i] = std::move(value);
                return;
            }
        }
        keys.push_back(std::move(key));
        members.push_back(std::move(value));
    }
};

// Copies a decoded document into the tree. The kinds are tried in turn, and a number that
// jsonInteger does not accept falls through to `other`.
CaseValue valueOf(const Json& json, int level) {
    CaseValue value;
    if (json.is_string()) {
        value.kind = CaseValue::Kind::string;
        value.text = json.get_ref<const std::string&>();
    } else if (const auto integer = jsonInteger(json)) {
        value.kind = CaseValue::Kind::integer;
        value.integer = *integer;
    } else if (json.is_array()) {
        value.kind = CaseValue::Kind::array;
        // The kind is already set, so a rule expecting text still sees an array here and refuses
        // it; only the items are left out.
        if (level >= CaseValue::kLevelsKept) return value;
        for (const Json& item : json) value.items.push_back(valueOf(item, level + 1));
    } else if (json.is_object()) {
        value.kind = CaseValue::Kind::object;
        if (level >= CaseValue::kLevelsKept) return value;
        for (const auto& [key, member] : json.items()) {
            if (isKeyRead(key)) value.setMember(key, valueOf(member, level + 1));
        }
    } else {
        value.kind = CaseValue::Kind::other;
    }
    return value;
}

// Builds the tree while moving through the text once. Each branch has to consume its whole value,
// even one that is not kept, because the next read starts where this one stopped.
CaseValue readValue(JsonReader& reader, int level) {
    CaseValue value;
    switch (reader.next()) {
        case JsonReader::Kind::string:
            value.kind = CaseValue::Kind::string;
            value.text = reader.readString();
            break;
        case JsonReader::Kind::number:
            if (const auto integer = reader.readNumber()) {
                value.kind = CaseValue::Kind::integer;
                value.integer = *integer;
            } else {
                value.kind = CaseValue::Kind::other;
            }
            break;
        case JsonReader::Kind::literal:
            value.kind = CaseValue::Kind::other;
            reader.readLiteral();
            break;
        case JsonReader::Kind::array:
            value.kind = CaseValue::Kind::array;
            if (level >= CaseValue::kLevelsKept) {
                // The content is dropped but must still be passed over, or the reader would take
                // the inner values for those of the enclosing level.
                reader.skipValue();
                break;
            }
            reader.readArray([&] { value.items.push_back(readValue(reader, level + 1)); });
            break;
        case JsonReader::Kind::object:
            value.kind = CaseValue::Kind::object;
            if (level >= CaseValue::kLevelsKept) {
                reader.skipValue();
                break;
            }
            reader.readObject([&](std::string& key) {
                if (isKeyRead(key))
                    value.setMember(std::move(key), readValue(reader, level + 1));
                else
                    reader.skipValue();
            });
            break;
    }
    return value;
}

std::string textField(const CaseValue& object, std::string_view key,
                      std::size_t limit = kDefaultLimit) {
    const CaseValue& value = object[key];
    const auto check = content_rules::checkText(
        value.kind == CaseValue::Kind::string ? &value.text : nullptr, limit);
    // Has to come before the test for `present`, which is false for an over-long text too; the
    // other way round, such a text would be reported as missing.
    if (check.tooLong) refuseContent(quoted(key) + " is too long");
    if (!check.present) refuseContent(quoted(key) + " must be a non-empty string");
    return check.value;
}

std::vector<std::string> listField(const CaseValue& object, std::string_view key,
                                   std::size_t least) {
    const CaseValue& list = object[key];
    // The lower bound varies by field and the upper one is fixed: clues pass 2 and accept 2 to 8
    // entries, hints pass 1 and accept 1 to 8.
    if (list.kind != CaseValue::Kind::array || list.items.size() < least || list.items.size() > 8)
        refuseContent(quoted(key) + " must list " + std::to_string(least) + "\u2013" + "8 entries");
    std::vector<std::string> entries;
    for (const CaseValue& entry : list.items) {
        std::string trimmed =
            entry.kind == CaseValue::Kind::string ? text::trim(entry.text) : std::string();
        // A number, a nested list and a blank string all end up as empty text, so one test refuses
        // them all.
        if (trimmed.empty()) refuseContent(quoted(key) + " entries must be non-empty strings");
        entries.push_back(std::move(trimmed));
    }
    return entries;
}

// The result refers into the tree, so the tree must outlive it.
const CaseValue& objectField(const CaseValue& object, std::string_view key) {
    const CaseValue& value = object[key];
    if (value.kind != CaseValue::Kind::object) refuseContent(quoted(key) + " must be an object");
    return value;
}

// The caller supplies the message because the key alone would not say which object it sits in. The
// range is tested on the long long, so a huge number is refused before the cast to int could
// change it.
int rangeField(const CaseValue& object, std::string_view key, const std::string& message) {
    const CaseValue& value = object[key];
    if (value.kind != CaseValue::Kind::integer || value.integer < 1 || value.integer > 5)
        refuseContent(message);
    return static_cast<int>(value.integer);
}

// Suspects may be left out (packs written before they existed); when given, each one differs from
// the answer and from the others regardless of letter case, and names one of the case's clues.
std::vector<CaseSuspect> suspectsField(const CaseValue& file, const MysteryCase& c) {
    // Reads the clues and the answer from `c`, so caseFrom must have filled both before calling.
    const CaseValue& list = file["suspects"];
    if (list.kind == CaseValue::Kind::absent) return {};
    if (list.kind != CaseValue::Kind::array) refuseContent("\"suspects\" must be a list");
    constexpr std::size_t kAnswerLimit = 200;
    const std::string clueRange = "1\u2013" + std::to_string(c.clues.size());
    std::vector<CaseSuspect> suspects;
    // Slot 0 holds the answer and slot n holds suspect n, all folded for comparison. A match's
    // distance from the front is therefore the suspect's number: a match in slot 2 is reported as
    // "suspect 2".
    std::vector<std::string> folded{text::foldCase(c.answer)};
    for (const CaseValue& entry : list.items) {
        // Only accepted suspects are in the list, so with two accepted the entry being read is
        // suspect 3.
        const std::string name = "suspect " + std::to_string(suspects.size() + 1);
        if (entry.kind != CaseValue::Kind::object) refuseContent(name + " must be an object");
        const CaseValue& answer = entry["answer"];
        const auto check = content_rules::checkText(
            answer.kind == CaseValue::Kind::string ? &answer.text : nullptr, kAnswerLimit);
        if (check.tooLong) refuseContent(name + ": \"answer\" is too long");
        if (!check.present) refuseContent(name + ": \"answer\" must be a non-empty string");
        const auto same = std::find(folded.begin(), folded.end(), text::foldCase(check.value));
        if (same == folded.begin()) refuseContent(name + " is the same as the answer");
        if (same != folded.end())
            refuseContent(name + " is the same as suspect " +
                          std::to_string(same - folded.begin()));
        const CaseValue& clue = entry["ruledOutBy"];
        // With three clues, 1 to 3 pass and 0 or 4 is refused. This keeps clueIndex, which
        // subtracts one, inside the clue list.
        if (clue.kind != CaseValue::Kind::integer || clue.integer < 1 ||
            clue.integer > static_cast<long long>(c.clues.size()))
            refuseContent(name + ": \"ruledOutBy\" must be a clue number " + clueRange);
        // Added only once the entry has passed every check, together with the suspect itself, so
        // `folded` stays exactly one longer than `suspects` and the slot numbers hold.
        folded.push_back(text::foldCase(check.value));
        suspects.push_back({check.value, static_cast<int>(clue.integer)});
    }
    return suspects;
}

// Applies the rules in a fixed order, which decides the message when a file breaks several. Moving
// a check changes what is reported for such files.
MysteryCase caseFrom(const CaseValue& file, const std::string& packId, int number) {
    MysteryCase c;
    c.packId = packId;
    c.number = number;

    c.caseId = textField(file, "caseId", 80);
    // textField has already capped the length at 80, so what this adds is the character set and
    // the minimum of two characters.
    if (!content_rules::isIdentifier(c.caseId, 80))
        refuseContent("caseId \"" + c.caseId + "\" has unsupported characters");

    const CaseValue& puzzles = file["puzzles"];
    // Only the list's size is checked here; its entries wait until after the clues. A file with a
    // blank title and a bad puzzle goal is thus refused for the title.
    if (puzzles.kind != CaseValue::Kind::array || puzzles.items.empty() ||
        puzzles.items.size() > 4)
        refuseContent("\"puzzles\" must list 1\u20134 puzzles");

    const CaseValue& solution = objectField(file, "solution");
    const CaseValue& reward = objectField(file, "reward");
    const CaseValue& difficulty = objectField(file, "difficulty");

    c.stars = rangeField(reward, "stars", "reward.stars must be 1\u20135");

    c.title = textField(file, "title", 120);
    c.location = textField(file, "location", 120);
    c.briefing = textField(file, "briefing", 600);
    c.clues = listField(file, "clues", 2);

    for (const CaseValue& entry : puzzles.items) {
        if (entry.kind != CaseValue::Kind::object) refuseContent("each puzzle must be an object");
        PuzzleSpec puzzle;
        puzzle.type = textField(entry, "type", 60);
        puzzle.goal = textField(entry, "goal", 300);
        c.puzzles.push_back(std::move(puzzle));
    }

    c.answer = textField(solution, "answer");
    c.reveal = textField(solution, "reveal");
    c.hints = listField(file, "hints", 1);
    c.collectible = textField(reward, "collectible", 120);
    c.narration = textField(file, "narration");

    // The level's name is also the key in the file, so renaming a level in nameOf changes the file
    // format. The enumerator's value is the array index that difficultyFor uses later.
    for (ChallengeLevel level : kChallengeLevels) {
        const std::string name(nameOf(level));
        c.difficulty[static_cast<int>(level)] =
            rangeField(difficulty, name, "difficulty." + name + " must be 1\u20135");
    }
    // Must stay after the clues and the answer are set, since suspects are checked against both.
    c.suspects = suspectsField(file, c);
    return c;
}

}  // namespace

MysteryCase MysteryCase::fromJson(const Json& json, const std::string& packId, int number) {
    if (!json.is_object()) refuseContent("a case file must hold a JSON object");
    return caseFrom(valueOf(json, 0), packId, number);
}

MysteryCase caseFromText(std::string_view text, std::string_view what, const std::string& packId,
                         int number) {
    CaseValue file;
    // The whole text is read before any rule runs, so a syntax error near the end wins over a
    // broken rule near the start. caseFrom stays outside the try, and its ContentFormatException
    // reaches the caller as thrown.
    try {
        JsonReader reader(text);
        file = readValue(reader, 0);
        reader.finish();
    } catch (const JsonSyntaxError&) {
        throw JsonDecodeError(std::string(what) + " is not valid JSON");  // as decodeJson says it
    }
    // Catches text that is valid JSON but not an object, such as [1, 2], before the rules look for
    // members.
    if (file.kind != CaseValue::Kind::object)
        throw JsonDecodeError(std::string(what) + " must hold a JSON object");
    return caseFrom(file, packId, number);
}

}  // namespace snoopwick
