/*
 * Turns the player's progress into JSON and back. Reading starts with a check that the value is an
 * object, passes a copy through the schema step, and then moves it member by member into a fresh
 * PlayerProgress, so whatever is missing keeps its default. Whole numbers go through one shared
 * conversion that throws on a wrong type, while texts, lists and maps of the wrong type are passed
 * over. Writing puts out the full set of members under the current schema number, so its own
 * output skips the schema step when read again.
 */
#include "domain/models/progress_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "domain/models/unreadable_data_exception.h"
#include "support/text.h"

namespace snoopwick {
namespace {

// A number turned into a whole number, its fraction cut towards zero; none for null.
std::optional<long long> wholeNumber(const Json& value, std::string_view name) {
    // Null is kept apart from 0 here, so that each caller picks its own fallback: 1 for a schema,
    // 0 for a count.
    if (value.is_null()) return std::nullopt;
    // A value taken as an integer never passes through a double, which would lose digits beyond
    // 2^53.
    if (const auto integer = jsonInteger(value)) return integer;
    if (!value.is_number_float()) {
        throw UnreadableDataException("The progress member " + std::string(name) +
                                      " is not a number");
    }
    // Cuts towards zero on both sides: 2.9 gives 2 and -2.9 gives -2.
    const double cut = std::trunc(value.get<double>());
    // 2^63 is the first double beyond long long; casting anything from there on is undefined.
    constexpr double kLimit = 9223372036854775808.0;
    // A huge value ends at the nearest limit instead of failing: 1e300 gives the largest long
    // long.
    if (cut >= kLimit) return std::numeric_limits<long long>::max();
    // The comparison is strict because -2^63 is itself a valid long long and can be cast.
    if (cut < -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(cut);
}

// The whole number of a member; absent or null gives 0.
long long wholeMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    return wholeNumber(*it, key).value_or(0);
}

// The clamp works on long long and the narrowing to int comes after it. In the other order
// 5000000000 would lose its upper bits before the limits could catch it. Needs lowest <= highest.
int limitedMember(const Json& object, const char* key, int lowest, int highest) {
    return static_cast<int>(std::clamp<long long>(wholeMember(object, key), lowest, highest));
}

// The string entries of an array, in order; anything else gives an empty list.
std::vector<std::string> stringList(const Json& value) {
    std::vector<std::string> strings;
    if (!value.is_array()) return strings;
    for (const Json& entry : value) {
        // Other entries are skipped one by one, so ["a", 7, "b"] still gives "a" and "b".
        if (entry.is_string()) strings.push_back(entry.get<std::string>());
    }
    return strings;
}

// Gives a reference into the object, or to one shared null when the key is absent, so a caller's
// single type check covers both absent and wrong. The reference is good only while the object
// lives unchanged.
const Json& memberOrNull(const Json& object, const char* key) {
    static const Json kNull;
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

// Damaged numbers are limited rather than refused, but a text in their place still throws. The
// bonus counts only when the member is exactly true; the text "true" reads as false.
CaseRecord readCaseRecord(const Json& object) {
    return CaseRecord{
        .bestStars = limitedMember(object, "bestStars", 0, CaseRecord::kMaxStars),
        .timesSolved = limitedMember(object, "timesSolved", 0, CaseRecord::kMaxTimesSolved),
        .bonusFound = memberOrNull(object, "bonusFound") == Json(true),
    };
}

Json stringArray(const std::vector<std::string>& strings) {
    // Made an array at the start, because a default Json is null and an empty list would then be
    // stored as null instead of [].
    Json array = Json::array();
    for (const auto& text : strings) array.push_back(text);
    return array;
}

}  // namespace

// Takes the object by value, so the members are changed in a copy and the caller's JSON stays as
// it was. Star counts are carried over without a range check; read limits them afterwards in
// readCaseRecord.
Json ProgressJson::migrate(Json object) {
    const auto schema = object.find("schema");
    // An absent or null schema counts as 1, the older form.
    const long long version =
        schema == object.end() ? 1 : wholeNumber(*schema, "schema").value_or(1);
    // A number above the current schema also returns here, with the object unchanged.
    if (version >= kSchema) return object;

    if (const auto completed = object.find("completed"); completed != object.end()) {
        // Copied before the erase, which would leave the iterator and what it points to invalid.
        const Json solved = *completed;
        object.erase("completed");
        if (solved.is_object()) {
            Json cases = Json::object();
            // The old map held nothing but stars, so the rest is filled in: {"c1": 3} becomes
            // {"c1": {"bestStars": 3, "timesSolved": 1, "bonusFound": false}}. Null stars become
            // 0.
            for (const auto& [caseId, stars] : solved.items()) {
                cases[caseId] = Json{{"bestStars", wholeNumber(stars, "completed").value_or(0)},
                                     {"timesSolved", 1},
                                     {"bonusFound", false}};
            }
            // Replaces a `cases` member that is already there. When `completed` is not an object
            // this is not reached: the old member is gone and existing cases stay.
            object["cases"] = std::move(cases);
        }
    }
    object["schema"] = kSchema;
    return object;
}

PlayerProgress ProgressJson::read(const Json& value) {
    if (!value.is_object()) throw UnreadableDataException("The progress is not a JSON object");
    // Held in a local for the whole method, since the references from memberOrNull point into it.
    // It must come before the lookups, which know only the schema 2 names.
    const Json json = migrate(value);
    PlayerProgress progress;

    if (const Json& nickname = memberOrNull(json, "nickname"); nickname.is_string()) {
        progress.nickname =
            text::truncateUtf16(nickname.get<std::string>(), PlayerProgress::kMaxNicknameLength);
    }
    if (const Json& cases = memberOrNull(json, "cases"); cases.is_object()) {
        for (const auto& [caseId, record] : cases.items()) {
            // One damaged record costs only its own case; the others are still read.
            if (record.is_object()) progress.cases.set(caseId, readCaseRecord(record));
        }
    }
    if (const Json& clues = memberOrNull(json, "clues"); clues.is_object()) {
        // A case whose clues are not an array stays in the map with an empty list.
        for (const auto& [caseId, texts] : clues.items())
            progress.clues.set(caseId, stringList(texts));
    }
    progress.collectibles = stringList(memberOrNull(json, "collectibles"));
    progress.badges = stringList(memberOrNull(json, "badges"));
    if (const Json& stats = memberOrNull(json, "puzzleStats"); stats.is_object()) {
        for (const auto& [kind, stat] : stats.items()) {
            if (!stat.is_object()) continue;
            progress.puzzleStats.set(
                kind, PuzzleStat{wholeMember(stat, "solved"), wholeMember(stat, "clean")});
        }
    }
    // The stored order carries no meaning here, as write sorts the favourites anew.
    for (const auto& caseId : stringList(memberOrNull(json, "favourites"))) {
        progress.favourites.insert(caseId);
    }
    if (const Json& equipped = memberOrNull(json, "equipped"); equipped.is_object()) {
        for (const auto& [slot, id] : equipped.items()) {
            if (id.is_string()) progress.equipped.set(slot, id.get<std::string>());
        }
    }
    // An absent offset counts as 0 before the limits are applied.
    progress.adaptiveOffset =
        limitedMember(json, "adaptiveOffset", PlayerProgress::kMinAdaptiveOffset,
                      PlayerProgress::kMaxAdaptiveOffset);
    progress.cleanStreak = limitedMember(json, "cleanStreak", 0, PlayerProgress::kMaxCleanStreak);
    return progress;
}

// Members are written even when empty. Each map starts as Json::object(), so one without entries
// is stored as {} and not as null.
Json ProgressJson::write(const PlayerProgress& progress) {
    Json json = Json::object();
    json["schema"] = kSchema;
    json["nickname"] = progress.nickname;

    Json cases = Json::object();
    for (const auto& [caseId, record] : progress.cases) {
        cases[caseId] = Json{{"bestStars", record.bestStars},
                             {"timesSolved", record.timesSolved},
                             {"bonusFound", record.bonusFound}};
    }
    json["cases"] = std::move(cases);

    Json clues = Json::object();
    for (const auto& [caseId, texts] : progress.clues) clues[caseId] = stringArray(texts);
    json["clues"] = std::move(clues);

    json["collectibles"] = stringArray(progress.collectibles);
    json["badges"] = stringArray(progress.badges);

    Json stats = Json::object();
    for (const auto& [kind, stat] : progress.puzzleStats) {
        stats[kind] = Json{{"solved", stat.solved}, {"clean", stat.clean}};
    }
    json["puzzleStats"] = std::move(stats);

    // Copied into a vector to be sorted, so the same favourites give the same text whatever order
    // their container walks them in.
    std::vector<std::string> favourites(progress.favourites.begin(), progress.favourites.end());
    std::sort(favourites.begin(), favourites.end(),
              [](const std::string& a, const std::string& b) { return text::lessUtf16(a, b); });
    json["favourites"] = stringArray(favourites);

    Json equipped = Json::object();
    for (const auto& [slot, id] : progress.equipped) equipped[slot] = id;
    json["equipped"] = std::move(equipped);

    json["adaptiveOffset"] = progress.adaptiveOffset;
    json["cleanStreak"] = progress.cleanStreak;
    return json;
}

}  // namespace snoopwick
