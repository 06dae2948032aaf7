#include <gtest/gtest.h>

#include "domain/nickname_filter.h"

namespace snoopwick {
namespace {

TEST(NicknameFilter, KeepsLettersAndNumbersOfEveryScriptAndInnerBlanks) {
    const std::pair<const char*, const char*> rows[] = {
        {"  Zoë-Anne 7!! ", "ZoëAnne 7"},
        {"Jürgen\tMüller", "JürgenMüller"},
        {"Маша", "Маша"},
        {"小明 2", "小明 2"},
        {"سارة ٣", "سارة ٣"},
        {"अनीता", "अनीता"},              // the vowel signs are marks and stay with their letters
        {"Ze\u0301lie", "Ze\u0301lie"},  // a decomposed accent too
        {"\u0301Max", "Max"},            // a mark with no letter before it goes
        {"Max 🕵️ ★", "Max"},
        {"a  b", "a  b"},
        {"!!!", ""},
        {"   ", ""},
    };
    for (const auto& [typed, kept] : rows) EXPECT_EQ(filterNickname(typed), kept) << typed;
}

TEST(NicknameFilter, KeepsTheFirstTwentyCodeUnits) {
    EXPECT_EQ(filterNickname("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst");
    EXPECT_EQ(filterNickname("abcdefghijklmnopqrs tuv"),
              "abcdefghijklmnopqrs ");  // cut blank stays
    // A letter of two code units that would be cut in half is left out whole.
    EXPECT_EQ(filterNickname("abcdefghijklmnopqrs\U00010400"), "abcdefghijklmnopqrs");
    EXPECT_EQ(filterNickname("!!abcdefghijklmnopqrst"), "abcdefghijklmnopqrst");
}

}  // namespace
}  // namespace snoopwick
