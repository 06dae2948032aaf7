#pragma once

#include <array>
#include <string>
#include <vector>

#include "domain/models/challenge_level.h"
#include "support/json.h"

namespace snoopwick {

// One puzzle entry of a case: the free-text kind and the sentence that tells the child what to do.
struct PuzzleSpec {
    std::string type;
    std::string goal;

    bool operator==(const PuzzleSpec&) const = default;
};

// Someone or something of the story who could have done it, but did not: a wrong answer offered
// beside the right one, and the clue (a number from 1 in the case's clues) that shows why.
struct CaseSuspect {
    std::string answer;
    int ruledOutBy = 1;

    // The ruling clue's index in the case's clues.
    int clueIndex() const { return ruledOutBy - 1; }

    bool operator==(const CaseSuspect&) const = default;
};

// One case of a pack, as parsed from its case file. A value: never changed after parsing.
struct MysteryCase {
    std::string caseId;
    std::string packId;
    int number = 0;
    std::string title;
    std::string location;
    std::string briefing;
    std::vector<std::string> clues;
    std::vector<PuzzleSpec> puzzles;
    std::string answer;
    std::string reveal;
    std::vector<std::string> hints;
    int stars = 1;
    std::string collectible;
    std::string narration;
    std::array<int, 3> difficulty{1, 1, 1};  // indexed by ChallengeLevel
    std::vector<CaseSuspect> suspects;       // optional in the file: none for older packs

    int difficultyFor(ChallengeLevel level) const { return difficulty[static_cast<int>(level)]; }

    // Parses a decoded case file; throws ContentFormatException with the first broken rule.
    static MysteryCase fromJson(const Json& json, const std::string& packId, int number);

    bool operator==(const MysteryCase&) const = default;
};

}  // namespace snoopwick
