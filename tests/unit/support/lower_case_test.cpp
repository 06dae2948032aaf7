#include <gtest/gtest.h>

#include <string>

#include "support/lower_case.h"

namespace snoopwick {
namespace {

TEST(LowerCase, FollowsTheFullUnicodeRulesOfTheRootLocale) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Number_Lock", "number_lock"},
        {"\u00C9NIGME", "\u00E9nigme"},                            // É
        {"\u212AEY", "key"},                                       // the Kelvin sign is a capital k
        {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C2"},  // a final sigma: ς
        {"\u0130", "i\u0307"},           // no Turkish rule in the root locale
        {"STRA\u1E9EE", "stra\u00DFe"},  // capital sharp s
        {"\U00010400", "\U00010428"},    // Deseret, beyond U+FFFF
        {"🔎 HIDDEN", "🔎 hidden"},
    };
    for (const auto& [text, lower] : cases) EXPECT_EQ(text::lowerCase(text), lower) << text;
}

TEST(LowerCase, ReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(text::lowerCase("A\xFF"
                              "B"),
              "a\uFFFDb");
}

// Folding is for telling texts apart regardless of letter case: every spelling of one word folds
// to the same text, where lower-casing may still leave two ("ς" and "σ", "ß" and "ss").
TEST(FoldCase, FoldsEverySpellingOfAWordAlike) {
    const std::pair<std::string, std::string> alike[] = {
        {"A Magpie Took It.", "a magpie took it."},
        {"STRASSE", "Stra\u00DFe"},
        {"\u039F\u0394\u039F\u03A3", "\u03BF\u03B4\u03BF\u03C3"},  // final and plain sigma
        {"\u212AEY", "key"},
    };
    for (const auto& [a, b] : alike) EXPECT_EQ(text::foldCase(a), text::foldCase(b)) << a;
    EXPECT_NE(text::foldCase("magpie"), text::foldCase("magpies"));
}

}  // namespace
}  // namespace snoopwick
