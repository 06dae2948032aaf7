/*
 * Deals a case from a time-based seed and then tracks play through it. The constructor lets one
 * generator place the spots and then pick the answers; nothing is drawn from it afterwards. Taps
 * and solved puzzles add to the found clues, only found clues can be pinned, and a correct
 * accusation ends the play. Progress is kept as indices into the case's clues and puzzles and into
 * the dealt spots, so those lists must keep their order for the life of the session.
 */
#include "domain/case_session.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "domain/puzzles/seeded_random.h"
#include "domain/puzzles/stable_hash.h"
#include "domain/scoring.h"

namespace snoopwick {
namespace {

constexpr std::array<const char*, 8> kDecoyTexts = {
    "A very suspicious crumb. Hmm\u2026 it is just a crumb.",
    "A sign says \"Please do not tickle the exhibits.\"",
    "Someone left a tiny sock here. Not the clue\u2026 but so tiny!",
    "A security camera winks at you. Probably.",
    "Footprints! Oh wait \u2014 they are yours.",
    "A lost pencil with a smiley face on it.",
    "A map of the building. You are here!",
    "A shiny floor. So shiny you can see your detective hat!",
};

constexpr const char* kBonusText = "Sharp eyes! You spotted a secret sparkle. Bonus star!";

// Stand-ins when the pack has too few other answers to offer.
constexpr std::array<const char*, 3> kFixedAnswers = {
    "A sneaky squirrel borrowed it for a picnic.",
    "The wind blew it all the way to the moon.",
    "A sleepy cat was using it as a blanket.",
};

// Spots keep at least this far apart (as fractions of the scene) when the tries allow it.
constexpr int kPlacementTries = 50;
constexpr double kClearX = 0.14;
constexpr double kClearY = 0.16;

struct Position {
    double x;
    double y;
};

// Places the spots of one scene, each clear of the ones placed before it.
class SpotPlacer {
public:
    explicit SpotPlacer(SeededRandom& random) : random_(random) {}

    // Keeps the first draw that clears every earlier spot. The number of draws varies, so changing
    // the area, the distances or the tries can also change what the generator deals later, the
    // answers included.
    Position place() {
        for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
            const Position tried = draw();
            if (std::none_of(placed_.begin(), placed_.end(),
                             [&](const Position& p) { return collides(tried, p); })) {
                placed_.push_back(tried);
                return tried;
            }
        }
        placed_.push_back(draw());  // a crowded scene: overlap rather than leave a spot out
        return placed_.back();
    }

private:
    // For draws from 0 to 1, x runs from 0.1 to 0.9 and y from 0.25 to 0.85, which keeps spots off
    // the scene's edges. Two draws of 0.5 give (0.5, 0.55).
    Position draw() {
        const double x = 0.1 + 0.8 * random_.nextDouble();
        const double y = 0.25 + 0.6 * random_.nextDouble();
        return {x, y};
    }
    // Two spots collide only when both gaps are small. (0.30, 0.40) and (0.40, 0.50) collide,
    // while (0.30, 0.40) and (0.40, 0.60) do not, because 0.20 is more than 0.16.
    static bool collides(const Position& a, const Position& b) {
        return std::abs(a.x - b.x) <= kClearX && std::abs(a.y - b.y) <= kClearY;
    }

    SeededRandom& random_;
    std::vector<Position> placed_;
};

// Clues are placed first, then decoys, then the bonus: 3 scene clues at difficulty 3 give 3 + 2 +
// 1 = 6 spots.
std::vector<Hotspot> buildHotspots(const MysteryCase& mysteryCase,
                                   const std::vector<int>& sceneClues, int difficulty,
                                   SeededRandom& random) {
    const std::size_t decoys = difficulty >= 3 ? 2 : 1;
    std::vector<std::string> decoyTexts(kDecoyTexts.begin(), kDecoyTexts.end());
    random.shuffle(decoyTexts);

    SpotPlacer placer(random);
    std::vector<Hotspot> spots;
    for (std::size_t i = 0; i < sceneClues.size() + decoys; ++i) {
        const Position at = placer.place();
        if (i < sceneClues.size()) {
            const int clue = sceneClues[i];
            spots.push_back({at.x, at.y, mysteryCase.clues[clue], clue, false});
        } else {
            // i runs on from the clues, so 3 clues and 2 decoys take the shuffled texts 3 and 4.
            // The remainder keeps the index within the 8 texts, and neighbouring decoys still
            // differ.
            spots.push_back({at.x, at.y, decoyTexts[i % decoyTexts.size()], std::nullopt, false});
        }
    }
    const Position bonus = placer.place();
    spots.push_back({bonus.x, bonus.y, kBonusText, std::nullopt, true});
    // Without this shuffle a spot's place in the list would tell clues from decoys. From here on
    // the place identifies the spot, and taps are recorded by it.
    random.shuffle(spots);
    return spots;
}

std::size_t choiceCount(ChallengeLevel level) {
    switch (level) {
        case ChallengeLevel::rookie:
            return 2;
        case ChallengeLevel::detective:
            return 3;
        case ChallengeLevel::superSleuth:
            return 4;
    }
    // Reached only by a value outside the enum, which is dealt like a rookie's case.
    return 2;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The wrong answers offered beside the right one. The case's own suspects come first: N - 1 of
// them drawn when there are enough, all of them otherwise. What is still missing comes from the
// pack's other answers and then the stand-ins, so a case without suspects is dealt exactly as
// before suspects existed, draw for draw.
std::vector<std::string> buildChoices(const MysteryCase& mysteryCase, ChallengeLevel level,
                                      const std::vector<std::string>& packAnswers,
                                      SeededRandom& random) {
    const std::size_t others = choiceCount(level) - 1;
    std::vector<std::string> choices;
    for (const CaseSuspect& suspect : mysteryCase.suspects) choices.push_back(suspect.answer);
    if (choices.size() >= others) {
        // Shuffling before the cut makes it random which suspects stay; cutting first would favour
        // those listed first.
        random.shuffle(choices);
        choices.resize(others);
    } else {
        std::vector<std::string> fill;
        // The pack's answers include this case's own, and several cases may share one, so the
        // right answer and repeats are left out.
        for (const auto& candidate : packAnswers) {
            if (candidate != mysteryCase.answer && !holds(choices, candidate) && !holds(fill, candidate))
                fill.push_back(candidate);
        }
        random.shuffle(fill);
        for (std::string& candidate : fill) {
            if (choices.size() >= others) break;
            choices.push_back(std::move(candidate));
        }
        for (const char* fixed : kFixedAnswers) {
            if (choices.size() >= others) break;
            choices.emplace_back(fixed);
        }
    }
    // The right answer joins only after the others are cut to size, so it cannot be lost; the last
    // shuffle then hides its place.
    choices.insert(choices.begin(), mysteryCase.answer);
    random.shuffle(choices);
    return choices;
}

}  // namespace

// mysteryCase_ is declared first, so the difficulty is worked out from the member and not from the
// moved-from parameter. Spots must be dealt before choices: swapping them would deal a different
// case from the same seed.
CaseSession::CaseSession(MysteryCase mysteryCase, int adaptiveOffset, ChallengeLevel level,
                         const std::vector<std::string>& packAnswers, const Clock& clock)
    : mysteryCase_(std::move(mysteryCase)),
      level_(level),
      seed_(std::chrono::floor<std::chrono::milliseconds>(clock.now().time_since_epoch()).count()),
      difficulty_(Scoring::effectiveDifficulty(mysteryCase_, level, adaptiveOffset)) {
    SeededRandom random(static_cast<std::uint64_t>(seed_));
    hotspots_ = buildHotspots(mysteryCase_, cluesForStage(0), difficulty_, random);
    choices_ = buildChoices(mysteryCase_, level_, packAnswers, random);
}

void CaseSession::advanceTo(CaseStage stage) {
    // Compares the stages by their order in the enum, so a new stage must be declared at its place
    // in play.
    stage_ = std::max(stage_, stage);
}

// Clue i belongs to stage i, capped at the number of puzzles. With 5 clues and 2 puzzles, stage 0
// has clue 0, stage 1 has clue 1 and stage 2 has clues 2, 3 and 4. Without puzzles, every clue
// lies in the scene.
std::vector<int> CaseSession::cluesForStage(int stage) const {
    const int puzzles = static_cast<int>(mysteryCase_.puzzles.size());
    std::vector<int> clues;
    for (int i = 0; i < static_cast<int>(mysteryCase_.clues.size()); ++i) {
        if (std::min(i, puzzles) == stage) clues.push_back(i);
    }
    return clues;
}

std::optional<int> CaseSession::tapHotspot(int index) {
    if (index < 0 || index >= static_cast<int>(hotspots_.size())) return std::nullopt;
    // The insert doubles as the test for a repeated tap, so a clue is reported once.
    if (!tappedSpots_.insert(index)) return std::nullopt;
    const Hotspot& spot = hotspots_[index];
    if (spot.bonus) bonusFound_ = true;
    if (spot.clueIndex) foundClues_.insert(*spot.clueIndex);
    return spot.clueIndex;
}

// A scene without clues passes the first test at once, so the second is what still makes the child
// search its decoys.
bool CaseSession::sceneCluesFound() const {
    const std::vector<int> scene = cluesForStage(0);
    return std::all_of(scene.begin(), scene.end(),
                       [&](int clue) { return foundClues_.contains(clue); }) &&
           _sceneSpotsFound();
}

bool CaseSession::_sceneSpotsFound() const {
    for (int i = 0; i < static_cast<int>(hotspots_.size()); ++i) {
        if (!hotspots_[i].bonus && !tappedSpots_.contains(i)) return false;
    }
    return true;
}

PuzzleKind CaseSession::puzzleKind(int index) const {
    return puzzleKindFromType(mysteryCase_.puzzles.at(index).type);
}

// The separators keep number pairs apart: puzzle 1, attempt 12 gives "1#12" and puzzle 11, attempt
// 2 gives "11#2". Mixing in the session's seed varies the puzzle from one session to the next.
std::int64_t CaseSession::puzzleSeed(int index, int attempt) const {
    const std::string key =
        mysteryCase_.caseId + "#" + std::to_string(index) + "#" + std::to_string(attempt);
    return static_cast<std::int64_t>(stableHash(key)) ^ seed_;
}

std::vector<int> CaseSession::solvePuzzle(int index, int hints) {
    hintsUsed_ += hints;
    if (index < 0 || index >= static_cast<int>(mysteryCase_.puzzles.size())) return {};
    if (!solvedPuzzles_.insert(index)) return {};
    std::vector<int> revealed;
    // Puzzle 0 rewards stage 1, since stage 0 is the scene. The result is empty when no clue
    // belongs to that stage.
    for (int clue : cluesForStage(index + 1)) {
        if (foundClues_.insert(clue)) revealed.push_back(clue);
    }
    return revealed;
}

// Comparing sizes is enough because solvePuzzle admits only valid indices, each once. A case
// without puzzles passes at once.
bool CaseSession::allPuzzlesSolved() const {
    return solvedPuzzles_.size() == mysteryCase_.puzzles.size();
}

void CaseSession::pinClue(int clueIndex) {
    // This check keeps the pinned clues a subset of the found ones, which lets allCluesPinned
    // compare sizes alone.
    if (foundClues_.contains(clueIndex)) pinnedClues_.insert(clueIndex);
}

bool CaseSession::allCluesPinned() const {
    return pinnedClues_.size() == mysteryCase_.clues.size();
}

bool CaseSession::accuse(const std::string& answer) {
    if (answer == mysteryCase_.answer) {
        stage_ = CaseStage::solved;
        return true;
    }
    ++wrongGuesses_;
    // Cleared first, so that a wrong answer from outside the suspects does not keep the clue of an
    // earlier suspect.
    ruledOutClue_.reset();
    for (const CaseSuspect& suspect : mysteryCase_.suspects) {
        if (suspect.answer == answer) ruledOutClue_ = suspect.clueIndex();
    }
    return false;
}

std::string CaseSession::accuseHint() const {
    const auto& clues = mysteryCase_.clues;
    if (ruledOutClue_) {
        return "Not quite! Read this clue again: \u201C" + clues.at(*ruledOutClue_) +
               "\u201D. Could that be right?";
    }
    if (wrongGuesses_ < 2 || clues.empty()) {
        return "Not quite \u2014 good try, detective! Look at your evidence board again.";
    }
    // The clue moves on with each wrong guess: with 3 clues, guess 2 shows index 2 and guess 3
    // shows index 0. The test for an empty list above also prevents a division by zero here.
    const std::string& clue = clues[static_cast<std::size_t>(wrongGuesses_) % clues.size()];
    return "Not quite! Read this clue again: \"" + clue + "\". Which answer fits it?";
}

}  // namespace snoopwick
