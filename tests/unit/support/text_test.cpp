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

}  // namespace
}  // namespace snoopwick
