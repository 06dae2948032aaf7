#pragma once

#include <string>
#include <vector>

#include "support/ordered_collections.h"

namespace snoopwick {

// One case that was ever solved.
struct CaseRecord {
    static constexpr int kMaxStars = 5;
    static constexpr int kMaxTimesSolved = 1'048'576;

    int bestStars = 0;
    int timesSolved = 0;
    bool bonusFound = false;

    bool operator==(const CaseRecord&) const = default;
};

// Puzzles of one kind that were solved, and how many of them without a hint.
struct PuzzleStat {
    long long solved = 0;
    long long clean = 0;

    bool operator==(const PuzzleStat&) const = default;
};

// Everything the game remembers about the child. A value: a change makes a new progress.
struct PlayerProgress {
    static constexpr int kMaxNicknameLength = 20;  // UTF-16 code units
    static constexpr int kMinAdaptiveOffset = -1;
    static constexpr int kMaxAdaptiveOffset = 1;
    static constexpr int kMaxCleanStreak = 100;
    // Solved cases after which the case board offers Random Mystery.
    static constexpr int kSolvedForRandomMode = 3;

    std::string nickname;
    OrderedMap<std::string, CaseRecord> cases;                // caseId -> record
    OrderedMap<std::string, std::vector<std::string>> clues;  // caseId -> clue texts found
    std::vector<std::string> collectibles;
    std::vector<std::string> badges;                  // packIds, in the order earned
    OrderedMap<std::string, PuzzleStat> puzzleStats;  // puzzle kind name -> stat
    OrderedSet<std::string> favourites;               // caseIds
    OrderedMap<std::string, std::string> equipped;    // cosmetic slot name -> cosmetic id
    int adaptiveOffset = 0;
    int cleanStreak = 0;

    bool isSolved(const std::string& caseId) const;
    int solvedCount() const;
    int totalStars() const;
    bool randomModeUnlocked() const { return solvedCount() >= kSolvedForRandomMode; }

    bool operator==(const PlayerProgress&) const = default;
};

}  // namespace snoopwick
