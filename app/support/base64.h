#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace snoopwick::base64 {

// Standard base64 with padding.
std::string encode(std::string_view bytes);

// The decoded bytes, or none when the text is not valid base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace snoopwick::base64
