#pragma once
// The game's JSON type: keeps members in insertion order and tells 3 from 3.0.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace snoopwick {

using Json = nlohmann::ordered_json;

// Raised when a text is not JSON, or not the JSON object that the caller needs.
class JsonDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes `text` strictly (invalid UTF-8 included); throws JsonDecodeError naming `what`.
Json decodeJson(std::string_view text, std::string_view what);

// As decodeJson, and the value must be an object.
Json decodeJsonObject(std::string_view text, std::string_view what);

// Decodes `text`, or gives none when it is not JSON.
std::optional<Json> tryDecodeJson(std::string_view text);

// The JSON text of `value`: compact without `indent`, else `indent` blanks per level. Text that is
// not valid UTF-8 is written with replacement characters instead of failing the write.
std::string encodeJson(const Json& value, int indent = -1);

// The value as a whole number when it is a JSON integer (not a number with a fraction such as 3.0).
std::optional<long long> jsonInteger(const Json& value);

}  // namespace snoopwick
