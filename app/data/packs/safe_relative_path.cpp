/*
 * Judges a name by its text alone, without touching the file system. The public check tests length
 * and separators for the whole name, then cuts it at each slash and passes the pieces in order to
 * the segment check, which also asks about device names. The first piece that fails refuses the
 * whole path.
 */
#include "data/packs/safe_relative_path.h"

#include <array>

#include "support/text.h"

namespace snoopwick {
namespace {

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Windows opens a device, not a file, for these names with any extension ("nul.json", "Com1").
bool isWindowsDeviceName(std::string_view segment) {
    // Cutting at the first dot and then dropping blanks brings "nul.tar.gz" down to "nul" and "con
    // .txt" to "con".
    std::string_view stem = segment.substr(0, segment.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    const std::string lower = text::asciiLower(stem);
    static constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
    for (std::string_view device : kDevices) {
        if (lower == device) return true;
    }
    // "COM1" matches here, while "com0" and "com10" do not.
    return lower.size() == 4 && (lower.starts_with("com") || lower.starts_with("lpt")) &&
           lower[3] >= '1' && lower[3] <= '9';
}

bool isSafeSegment(std::string_view segment) {
    if (segment.empty() || segment.size() > 81 || !isAsciiAlnum(segment.front())) return false;
    for (char c : segment) {
        if (!isAsciiAlnum(c) && c != ' ' && c != '.' && c != '_' && c != '-') return false;
    }
    // A first character that is a letter or digit already excludes "." and "..".
    return segment.back() != '.' && segment.back() != ' ' && !isWindowsDeviceName(segment);
}

}  // namespace

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.size() > 240 || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // An empty piece fails as well, so "a//b" and "a/" are refused; for "a/" the start equals
        // the length, which substr still accepts.
        if (!isSafeSegment(
                path.substr(start, slash == std::string_view::npos ? slash : slash - start)))
            return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace snoopwick
