#include <gtest/gtest.h>

#include "data/packs/content_hash.h"
#include "support/sha256.h"

namespace snoopwick {

TEST(ContentHash, CanonicalTextEscapesToPureAscii) {
    const OrderedTextMap listing = {
        {"q\"b\\s/\x7f", "1"},
        {"c\b\t\n\f\r\x01\x1f", "2"},
        {"\xc3\xa9\xf0\x9f\x98\x80", "3"},  // é and 😀 (a surrogate pair in UTF-16)
    };
    EXPECT_EQ(canonicalJson(listing),
              "{\"q\\\"b\\\\s/\x7f\":\"1\",\"c\\b\\t\\n\\f\\r\\u0001\\u001f\":\"2\","
              "\"\\u00e9\\ud83d\\ude00\":\"3\"}");
    EXPECT_EQ(canonicalJson({}), "{}");
}

TEST(ContentHash, SortsNamesByUtf16CodeUnits) {
    // U+FF21 sorts after U+1F600 in UTF-16 (0xD83D < 0xFF21) but before it in UTF-8 bytes.
    const std::string fullwidthA = "\xef\xbc\xa1";
    const std::string emoji = "\xf0\x9f\x98\x80";
    const OrderedTextMap listing = {
        {"b.txt", "bb"}, {fullwidthA, "ff"}, {emoji, "ee"}, {"a.txt", "aa"}};
    const std::string expected =
        "{\"a.txt\":\"aa\",\"b.txt\":\"bb\",\"\\ud83d\\ude00\":\"ee\",\"\\uff21\":\"ff\"}";
    EXPECT_EQ(contentHashOf(listing), sha256Hex(expected));
}

}  // namespace snoopwick
