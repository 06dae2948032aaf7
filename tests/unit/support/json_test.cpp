// Every JSON text from outside goes through decodeJson or tryDecodeJson: whatever the text, they
// give a document or the file's plain sentence, never the decoder's own exception, and never a
// document nested so deep that copying or walking it could run out of stack.
#include <gtest/gtest.h>

#include "support/json.h"

namespace snoopwick {
namespace {

std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string nestedObjects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"a":)";
    return text + "1" + std::string(depth, '}');
}

TEST(Json, RefusesNumbersTooLargeAndNestingTooDeepAsTheFilesPlainError) {
    const std::pair<const char*, std::string> refused[] = {
        {"exponent past a double", "[1E999]"},
        {"negative exponent past a double", R"({"a": -1e309})"},
        {"whole number of 400 digits", std::string(400, '9')},
        {"one level past the limit", nested(65)},
        {"far past the limit", nested(100000)},
        {"objects past the limit", nestedObjects(65)},
    };
    for (const auto& [label, text] : refused) {
        SCOPED_TRACE(label);
        EXPECT_FALSE(tryDecodeJson(text));
        try {
            decodeJson(text, "save.json");
            ADD_FAILURE() << "decoded";
        } catch (const JsonDecodeError& error) {
            EXPECT_STREQ(error.what(), "save.json is not valid JSON");
        }
    }
}

TEST(Json, KeepsWhatIsWithinTheLimits) {
    EXPECT_TRUE(tryDecodeJson(nested(64)));
    EXPECT_TRUE(tryDecodeJson(nestedObjects(64)));
    EXPECT_EQ(decodeJson("[1e-999, 1.7976931348623157e308, 18446744073709551616]", "x").size(), 3u);
}

}  // namespace
}  // namespace snoopwick
