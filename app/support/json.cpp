#include "support/json.h"

#include <limits>

namespace snoopwick {

Json decodeJson(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error&) {
        throw JsonDecodeError(std::string(what) + " is not valid JSON");
    }
}

Json decodeJsonObject(std::string_view text, std::string_view what) {
    Json value = decodeJson(text, what);
    if (!value.is_object()) throw JsonDecodeError(std::string(what) + " must hold a JSON object");
    return value;
}

std::optional<Json> tryDecodeJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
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
