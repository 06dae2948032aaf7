#include <gtest/gtest.h>

#include "support/text.h"

namespace snoopwick {
namespace {

TEST(Text, CountsUtf16CodeUnits) {
    EXPECT_EQ(text::utf16Length(""), 0u);
    EXPECT_EQ(text::utf16Length("abc"), 3u);
    EXPECT_EQ(text::utf16Length("\u00e9\u2013"), 2u);            // é and an en dash: one unit each
    EXPECT_EQ(text::utf16Length("\U0001F575\uFE0F"), 3u);        // detective emoji + variation selector
    EXPECT_EQ(text::utf16Length("\xff\xfe"), 2u);                // stray bytes count one each
}

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
    EXPECT_EQ(text::trim(" \t\n Quill moor \r"), "Quill moor");
    EXPECT_EQ(text::trim("\u00a0\u3000\ufeffCase\u2003"), "Case");
    EXPECT_EQ(text::trim("\u200bzero width stays\u200b"), "\u200bzero width stays\u200b");
    EXPECT_EQ(text::trim("   "), "");
}

TEST(Text, OrdersByUtf16CodeUnitsNotBytes) {
    // U+FF21 (fullwidth A) is one unit 0xFF21; U+1F600 is the surrogate pair D83D DE00.
    // In UTF-8 bytes the emoji sorts last; in UTF-16 units it sorts first.
    EXPECT_TRUE(text::lessUtf16("\U0001F600", "\uFF21"));
    EXPECT_FALSE(text::lessUtf16("\uFF21", "\U0001F600"));
    EXPECT_TRUE(text::lessUtf16("ab", "abc"));
    EXPECT_EQ(text::compareUtf16("same", "same"), 0);
    EXPECT_TRUE(text::lessUtf16("B", "a"));
}

TEST(Text, TellsWellFormedUtf8FromOtherBytes) {
    struct Case {
        const char* name;
        std::string_view bytes;
        bool valid;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"letters, accents, emoji", "Robin \u00e9\u2013 \U0001F575\uFE0F", true},
        {"the highest code point", "\xF4\x8F\xBF\xBF", true},
        {"Latin-1 byte", "caf\xe9", false},
        {"stray continuation byte", "\x80", false},
        {"cut short at the end", "\xE2\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"UTF-16 byte order mark", "\xFF\xFE{", false},
    };
    for (const Case& c : cases) EXPECT_EQ(text::isValidUtf8(c.bytes), c.valid) << c.name;
}

}  // namespace
}  // namespace snoopwick
