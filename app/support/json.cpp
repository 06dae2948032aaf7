#include "support/json.h"

#include <limits>

#include "support/json_reader.h"

namespace snoopwick {
namespace {

// Whether `text` is JSON that a document may be built from. The reader checks it without
// recursion, so nesting too deep for the code that copies and walks a document is refused here.
bool isDecodable(std::string_view text) {
    try {
        JsonReader reader(text);
        reader.skipValue();
        reader.finish();
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

}  // namespace

Json decodeJson(std::string_view text, std::string_view what) {
    const auto value = tryDecodeJson(text);
    if (!value) throw JsonDecodeError(std::string(what) + " is not valid JSON");
    return std::move(*value);
}

Json decodeJsonObject(std::string_view text, std::string_view what) {
    Json value = decodeJson(text, what);
    if (!value.is_object()) throw JsonDecodeError(std::string(what) + " must hold a JSON object");
    return value;
}

std::optional<Json> tryDecodeJson(std::string_view text) {
    if (!isDecodable(text)) return std::nullopt;
    try {
        Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (const Json::exception&) {
        return std::nullopt;  // the decoder's own words never reach a caller
    }
}

std::string encodeJson(const Json& value, int indent) {
    return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::optional<long long> jsonInteger(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            return std::numeric_limits<long long>::max();
        return static_cast<long long>(v);
    }
    if (value.is_number_integer()) return value.get<long long>();
    return std::nullopt;
}

}  // namespace snoopwick
