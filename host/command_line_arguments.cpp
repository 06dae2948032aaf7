/*
 * Converts each UTF-16 item in one pass that yields the whole text or nothing; a failed item still
 * keeps its place in the list.
 */
#include "host/command_line_arguments.h"

#include <optional>

#include "app/support/utf8_append.h"

namespace snoopwick::host {

namespace {

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::optional<std::string> toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isLowSurrogate(unit)) return std::nullopt;
        if (!isHighSurrogate(unit)) {
            text::appendUtf8(out, unit);
            continue;
        }
        if (i + 1 == text.size() || !isLowSurrogate(text[i + 1])) return std::nullopt;
        const char16_t low = text[++i];
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        text::appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
    }
    return out;
}

}  // namespace

std::string argumentToUtf8(std::u16string_view item) {
    // The cut counts code units, so one that splits a pair leaves a lone high surrogate and
    // empties the whole item.
    return toUtf8(item.substr(0, kMaxArgumentLength)).value_or(std::string());
}

std::vector<std::string> argumentsWithoutProgram(std::span<const std::u16string_view> items) {
    std::vector<std::string> arguments;
    // Starting at 1 also makes an empty span give an empty list.
    for (std::size_t i = 1; i < items.size(); ++i) arguments.push_back(argumentToUtf8(items[i]));
    return arguments;
}

}  // namespace snoopwick::host
