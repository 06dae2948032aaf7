/*
 * Converts paths to and from UTF-8 and appends "/"-separated text to a folder.
 */
#include "support/paths.h"

namespace snoopwick::paths {

std::filesystem::path fromUtf8(std::string_view utf8) {
    // The char8_t type makes the path constructor read UTF-8 instead of the platform's narrow
    // encoding.
    const auto* begin = reinterpret_cast<const char8_t*>(utf8.data());
    return std::filesystem::path(std::u8string(begin, begin + utf8.size()));
}

std::string toUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path joinRelative(const std::filesystem::path& folder, std::string_view relative) {
    std::filesystem::path path = folder;
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t slash = relative.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? relative.size() : slash;
        // Empty pieces add nothing, so "a//b" gives a, then b, and a leading slash does not
        // replace the folder.
        if (end > start) path /= fromUtf8(relative.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path;
}

}  // namespace snoopwick::paths
