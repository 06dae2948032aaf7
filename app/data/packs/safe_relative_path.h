#pragma once

#include <string_view>

namespace snoopwick {

// True when a "/"-separated name from a pack may be used as a path below a folder on every
// platform the game runs on: 1 to 240 characters; no leading "/", no "\" or ":"; every segment an
// ASCII letter or digit followed by up to 80 letters, digits, blanks, dots, underscores or
// hyphens; and no segment that Windows would treat specially (a device name such as CON or
// com1.txt, or a trailing dot or blank, which Windows drops).
bool isSafeRelativePath(std::string_view path);

}  // namespace snoopwick
