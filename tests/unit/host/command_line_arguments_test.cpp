/*
 * Checks how command-line items given as UTF-16 become UTF-8 strings, first one item at a time and
 * then as a whole list. An item that can't be converted becomes an empty string, and an over-long
 * one is cut before conversion. The list function leaves out the first item, the program itself,
 * and converts the rest in order.
 */
#include "host/command_line_arguments.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace snoopwick::host {
namespace {

// One item and the UTF-8 bytes it must give. An empty expected string stands for a refused item as
// well as for an empty one, since the result doesn't tell them apart.
struct ConversionCase {
    const char* name;
    std::u16string item;
    std::string expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ConversionCase& conversion, std::ostream* out) {
    *out << conversion.name;
}

class ArgumentConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ArgumentConversion, ConvertsOneItem) {
    EXPECT_EQ(argumentToUtf8(GetParam().item), GetParam().expected);
}

// Length is counted in UTF-16 units, not characters: in the last case the letters and the emoji's
// two units come to kMaxArgumentLength + 1, so the cut falls between those two units.
INSTANTIATE_TEST_SUITE_P(
    Items, ArgumentConversion,
    ::testing::Values(
        ConversionCase{"ascii", u"--level=3", "--level=3"}, ConversionCase{"empty", u"", ""},
        ConversionCase{"accents", u"Zoë café", "Zo\xC3\xAB caf\xC3\xA9"},
        ConversionCase{"three_byte_forms", u"\u20AC\uFFFD", "\xE2\x82\xAC\xEF\xBF\xBD"},
        ConversionCase{"emoji_surrogate_pair", u"\U0001F50D!", "\xF0\x9F\x94\x8D!"},
        ConversionCase{"highest_code_point", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        ConversionCase{"unpaired_high_surrogate", std::u16string(u"ab") + char16_t(0xD83D), ""},
        ConversionCase{"high_surrogate_before_text", std::u16string{0xD83D, u'x'}, ""},
        ConversionCase{"lone_low_surrogate", std::u16string{u'x', 0xDD0D}, ""},
        ConversionCase{"longest_item_whole", std::u16string(kMaxArgumentLength, u'a'),
                       std::string(kMaxArgumentLength, 'a')},
        ConversionCase{"over_long_item_cut", std::u16string(kMaxArgumentLength + 5, u'a'),
                       std::string(kMaxArgumentLength, 'a')},
        // Cutting through an emoji leaves half a pair behind: the item cannot be converted.
        ConversionCase{"cut_through_surrogate_pair",
                       std::u16string(kMaxArgumentLength - 1, u'a') + u"\U0001F50D", ""}),
    [](const ::testing::TestParamInfo<ConversionCase>& testCase) { return testCase.param.name; });

TEST(ArgumentList, DropsTheProgramAndKeepsUnconvertibleItemsAsEmpty) {
    // A lone second half of a surrogate pair. It is held in a named string because the list below
    // stores only views, which need their text to stay alive.
    const std::u16string broken{0xDC00};
    const std::vector<std::u16string_view> items{u"C:\\Games\\snoopwick.exe", u"one", broken,
                                                 u"\u00E9"};
    // The refused item keeps its place as "", so the arguments after it do not shift.
    EXPECT_EQ(argumentsWithoutProgram(items), (std::vector<std::string>{"one", "", "\xC3\xA9"}));
}

TEST(ArgumentList, IsEmptyWithoutItemsOrWithOnlyTheProgram) {
    // With no items at all there is no program to leave out, and this must not fail.
    EXPECT_TRUE(argumentsWithoutProgram({}).empty());
    const std::vector<std::u16string_view> programOnly{u"snoopwick.exe"};
    EXPECT_TRUE(argumentsWithoutProgram(programOnly).empty());
}

}  // namespace
}  // namespace snoopwick::host
