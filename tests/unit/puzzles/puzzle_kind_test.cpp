/*
 * Pins the mapping from a case's free type text to a kind of puzzle, together with the hash and
 * display texts that go with it. A text is first searched for keywords, and one without a keyword
 * gets its kind from its hash. The expected values are written out because the same text must give
 * the same kind on every platform.
 */
#include <gtest/gtest.h>

#include <string>

#include "domain/puzzles/puzzle_kind.h"
#include "domain/puzzles/stable_hash.h"

namespace snoopwick {
namespace {

// A type text and the kind expected for it, shared by the keyword and the fallback tests.
struct TypeCase {
    std::string type;
    PuzzleKind kind;
};

TEST(PuzzleKindFromType, FirstMatchingKeywordRowWins) {
    // Keywords match anywhere in the text, even inside a longer word, and without regard to case.
    // Where several match, the row order decides, so moving a row can change the kind of texts
    // that already work.
    const TypeCase cases[] = {
        {"Hidden_Picture", PuzzleKind::hiddenObject},
        {"Find the Pattern", PuzzleKind::hiddenObject},  // "find" before "pattern"
        {"colour sort", PuzzleKind::sorting},            // "sort" before "colour"
        {"window", PuzzleKind::sequence},                // contains "wind"
        {"party", PuzzleKind::matching},                 // contains "part"
        {"keypad", PuzzleKind::matching},                // contains "key"
        {"MAP", PuzzleKind::maze},
        {"Number_Lock", PuzzleKind::sequence},
        {"wheel size", PuzzleKind::counting},
        {"Photo compare", PuzzleKind::spotDifference},
        {"remember me", PuzzleKind::memory},
        {"Deduction", PuzzleKind::logic},
        {"spelling bee", PuzzleKind::word},
        {"recycling", PuzzleKind::sorting},
        {"footprints", PuzzleKind::matching},
        {"\u212AEYS", PuzzleKind::matching},  // the Kelvin sign lower-cases to "k"
    };
    for (const auto& [type, kind] : cases) {
        EXPECT_EQ(puzzleKindFromType(type), kind) << type;
    }
}

TEST(PuzzleKindFromType, TextsWithoutKeywordFallBackByHash) {
    // None of these contains a keyword, so a new keyword that occurs in one of them would move it
    // out of the fallback and break this table.
    const TypeCase cases[] = {
        {"", PuzzleKind::spotDifference},      {"abc", PuzzleKind::spotDifference},
        {"puzzle", PuzzleKind::memory},        {"quiz", PuzzleKind::hiddenObject},
        {"riddle", PuzzleKind::matching},      {"trivia", PuzzleKind::maze},
        {"secret code", PuzzleKind::sequence}, {"Secret_Code", PuzzleKind::sequence},
        // Hashed lower-cased by the full Unicode rules, so both spellings give one kind.
        {"\u00E9nigme", PuzzleKind::logic},          {"\u00C9NIGME", PuzzleKind::logic},
    };
    for (const auto& [type, kind] : cases) {
        EXPECT_EQ(puzzleKindFromType(type), kind) << type;
    }
}

TEST(StableHash, IsFnv1aOverUtf16UnitsKeptTo31Bits) {
    // With no units to hash, the FNV offset basis comes back as it is. It is larger than 2^31 - 1
    // = 2147483647, so the cut to 31 bits must happen as units are hashed and not once at the end.
    EXPECT_EQ(stableHash(""), 2166136261u);
    EXPECT_EQ(stableHash("abc"), 440920331u);
    // A code point above U+FFFF is hashed as its two surrogate units, as other platforms see it.
    EXPECT_EQ(stableHash("🍎"), 724506607u);
    EXPECT_EQ(stableHash("case_001#0#0"), 684733385u);
}

TEST(PuzzleKind, TitlesEmojiAndNames) {
    EXPECT_EQ(nameOf(PuzzleKind::hiddenObject), "hiddenObject");
    EXPECT_EQ(titleOf(PuzzleKind::hiddenObject), "Find the hidden things");
    EXPECT_EQ(nameOf(PuzzleKind::spotDifference), "spotDifference");
    EXPECT_EQ(titleOf(PuzzleKind::logic), "Who did it?");
    EXPECT_EQ(titleOf(PuzzleKind::word), "Word scramble");
    // The trailing U+FE0F asks for the colour emoji instead of a plain text symbol and is part of
    // the expected string. The maze's compass below goes without it.
    EXPECT_EQ(emojiOf(PuzzleKind::sorting), "\U0001F5C2\uFE0F");
    EXPECT_EQ(emojiOf(PuzzleKind::logic), "\U0001F575\uFE0F");
    EXPECT_EQ(emojiOf(PuzzleKind::maze), "\U0001F9ED");
    // Catches a kind listed in kPuzzleKinds that has no title or emoji.
    for (const PuzzleKind kind : kPuzzleKinds) {
        EXPECT_FALSE(titleOf(kind).empty());
        EXPECT_FALSE(emojiOf(kind).empty());
    }
}

}  // namespace
}  // namespace snoopwick
