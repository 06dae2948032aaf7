#pragma once
// The program's arguments as the application module receives them: UTF-8 texts, without the
// program's own name. Windows hands the command line over in UTF-16; this conversion is kept
// free of the Windows API so that it is tested on every platform.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace snoopwick::host {

// The longest command line Windows accepts; no single item can be longer.
inline constexpr std::size_t kMaxArgumentLength = 32767;

// One item in UTF-8, reading at most kMaxArgumentLength code units of it. An item with an
// unpaired surrogate cannot be converted and becomes the empty text.
std::string argumentToUtf8(std::u16string_view item);

// Every item after the first (the program), converted.
std::vector<std::string> argumentsWithoutProgram(std::span<const std::u16string_view> items);

}  // namespace snoopwick::host
