// A case file read straight from its text must come out exactly as when its text is first decoded
// into a JSON document: the same case, or the same refusal, for every kind of text.
#include <gtest/gtest.h>

#include "support/case_json.h"
#include "support/case_reading.h"

namespace snoopwick {
namespace {

using testing::CaseReading;
using testing::caseStraightFromText;
using testing::caseThroughDocument;

// Indented output puts one space after each colon, and the replacements below search for exactly
// that, as in "stars": 3. The compact form would not match them.
const std::string kValid = testing::validCaseJson().dump(2);

// The valid case with `member` as its first member.
std::string withFirst(const std::string& member) { return "{" + member + "," + kValid.substr(1); }

// The valid case with `member` as its last member.
std::string withLast(const std::string& member) {
    // The last closing brace in the text is the one that ends the whole case, so cutting there
    // leaves every member in place and the object open for one more.
    return kValid.substr(0, kValid.rfind('}')) + "," + member + "}";
}

// Gives empty arrays inside each other: a depth of 3 gives [[[]]].
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Changes the first match only, in its own copy of the text. If `from` does not occur, find gives
// npos and replace throws std::out_of_range, so a pattern that no longer fits the valid case stops
// the test instead of quietly checking the unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// No expected result is written down for any text; reading through the document supplies it. A new
// entry therefore needs only a label and the text, but this test can't notice a change that both
// ways of reading share.
TEST(CaseText, ReadsEveryTextAsTheJsonDocumentDoes) {
    // Far deeper than the limit. It is used both in a member that the case does not read and in a
    // puzzle's type, which it does, because the two may take different paths through a reader.
    const std::string deep = nested(5000);
    // The "extra" member is not part of a case, so these entries show that text nobody reads is
    // still held to the JSON rules. Raw strings pass backslashes on as JSON escapes, while the \x
    // forms put the bytes themselves into the text. A NUL is added as a std::string because a
    // plain literal would end there. The large star counts are 2^64 + 5 and 2^63 + 5: both have 5
    // in their low 32 bits, so a reader that dropped the high bits would take them for a valid
    // number of stars.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"valid", kValid},
        {"compact", testing::validCaseJson().dump()},
        {"byte order mark", "\xEF\xBB\xBF" + kValid},
        {"broken byte order mark", "\xEF\xBB" + kValid},
        {"white space around", " \t\r\n" + kValid + "\n "},
        {"text after the object", kValid + "x"},
        {"a second object", kValid + "{}"},
        {"a NUL after the object", kValid + std::string(1, '\0')},
        {"text after a NUL", kValid + std::string(1, '\0') + "x"},
        {"a NUL before the object", std::string(1, '\0') + kValid},
        {"a NUL inside the object", replaced(kValid, "\"title\":", "\"title\":" + std::string(1, '\0'))},
        {"empty", ""},
        {"an array", "[1, 2]"},
        {"a number", "3"},
        {"a string", "\"case\""},
        {"null", "null"},
        {"every kind of value, unread",
         withFirst(R"("extra": [1, -0, -0.5e+3, 2E-2, true, false, null, {"a": [{}], "b": "\u00e9\ud83d\udd0d\n\"\\\/"}, [[[]]], ""])")},
        {"a deeply nested value, unread", withFirst("\"extra\": " + deep)},
        {"a deeply nested value in a puzzle", replaced(kValid, "\"type\": \"memory\"", "\"type\": " + deep)},
        {"a clue that is an object", replaced(kValid, "\"A feather by the window.\"", "{\"a\": [1]}")},
        {"leading zero", withFirst(R"("extra": 01)")},
        {"fraction without digits", withFirst(R"("extra": 1.)")},
        {"exponent without digits", withFirst(R"("extra": 1e+)")},
        {"a lone minus", withFirst(R"("extra": -)")},
        {"plus sign", withFirst(R"("extra": +1)")},
        {"trailing comma in an array", withFirst(R"("extra": [1,])")},
        {"trailing comma in an object", withFirst(R"("extra": {"a": 1,})")},
        {"missing colon", withFirst(R"("extra" 1)")},
        {"unquoted key", withFirst(R"(extra: 1)")},
        {"misspelt literal", withFirst(R"("extra": tru)")},
        {"literal in capitals", withFirst(R"("extra": True)")},
        {"control character in a string", withFirst("\"extra\": \"a\x01b\"")},
        {"unknown escape", withFirst(R"("extra": "\x")")},
        {"short unicode escape", withFirst(R"("extra": "\u12")")},
        {"lone first half of a surrogate pair", withFirst(R"("extra": "\ud800")")},
        {"lone second half of a surrogate pair", withFirst(R"("extra": "\udc00")")},
        {"first half followed by a letter", withFirst(R"("extra": "\ud800\u0041")")},
        {"overlong UTF-8", withFirst("\"extra\": \"\xC0\xAF\"")},
        {"UTF-8 of a surrogate", withFirst("\"extra\": \"\xED\xA0\x80\"")},
        {"UTF-8 beyond U+10FFFF", withFirst("\"extra\": \"\xF4\x90\x80\x80\"")},
        {"cut UTF-8", withFirst("\"extra\": \"\xE2\x82\"")},
        {"stray continuation byte", withFirst("\"extra\": \"\x80\"")},
        {"four-byte UTF-8", withFirst("\"extra\": \"\xF0\x9F\x94\x8D\"")},
        {"UTF-8 outside a string", withFirst("\"extra\": \xC3\xA9")},
        {"unterminated string", kValid.substr(0, kValid.find("Crown") + 2)},
        {"unterminated object", kValid.substr(0, kValid.rfind('}'))},
        {"escapes in values read", replaced(kValid, "The Missing Crown", R"(The \u004Dissing\tCrown \"\u00e9\ud83d\udd0d\" \\ \/)")},
        {"escapes in a key read", replaced(kValid, "\"title\"", R"("ti\u0074le")")},
        {"a key given twice keeps its last value", withFirst(R"("title": 5)")},
        {"a later broken value wins", withLast(R"("title": 7)")},
        {"a later valid value wins", withLast(R"("title": " Another Title ")")},
        {"stars written as 3.0", replaced(kValid, "\"stars\": 3", "\"stars\": 3.0")},
        {"stars written as 3e0", replaced(kValid, "\"stars\": 3", "\"stars\": 3e0")},
        {"stars written as -0", replaced(kValid, "\"stars\": 3", "\"stars\": -0")},
        {"stars beyond 64 bits", replaced(kValid, "\"stars\": 3", "\"stars\": 18446744073709551621")},
        {"stars beyond long long", replaced(kValid, "\"stars\": 3", "\"stars\": 9223372036854775813")},
        {"stars far below zero", replaced(kValid, "\"stars\": 3", "\"stars\": -9223372036854775813")},
        {"stars as text", replaced(kValid, "\"stars\": 3", "\"stars\": \"3\"")},
        {"stars too large for a double", replaced(kValid, "\"stars\": 3", "\"stars\": 1E999")},
        {"an unread number too large for a double", withFirst(R"("extra": [-1e309])")},
        {"an unread whole number of 400 digits", withFirst("\"extra\": " + std::string(400, '7'))},
        {"an unread number too small for a double", withFirst(R"("extra": 1e-999)")},
        {"nesting at the limit", withFirst("\"extra\": " + nested(63))},
        {"nesting past the limit", withFirst("\"extra\": " + nested(64))},
        {"a puzzle that is an array", replaced(kValid, "\"puzzles\": [", "\"puzzles\": [[1, {}], ")},
    };
    for (const auto& [label, text] : texts) {
        // Names the entry in a failure message, since the texts are too long to tell apart.
        SCOPED_TRACE(label);
        const CaseReading expected = caseThroughDocument(text);
        const CaseReading actual = caseStraightFromText(text);
        // The message and the presence of a case are compared first, so that a failure shows which
        // of them differs. The last check covers the whole reading but can only report that the
        // two are unequal.
        EXPECT_EQ(actual.refusal, expected.refusal);
        EXPECT_EQ(actual.parsed.has_value(), expected.parsed.has_value());
        EXPECT_TRUE(actual == expected);
    }
}

// Pins the limit itself, which the comparison above would not notice if both ways of reading moved
// it together. With the case as one level, 63 arrays make 64 levels and are accepted; 64 arrays
// make 65 and are refused.
TEST(CaseText, ReadsNestingUpToTheLimitAndRefusesItBeyond) {
    // The case itself is the first level.
    EXPECT_TRUE(caseStraightFromText(withFirst("\"extra\": " + nested(63))).parsed);
    // The text is well formed, yet nesting that is too deep is reported in the same words as
    // broken JSON.
    EXPECT_EQ(caseStraightFromText(withFirst("\"extra\": " + nested(64))).refusal,
              "case_001.json is not valid JSON");
}

}  // namespace
}  // namespace snoopwick
