#pragma once

#include <string>
#include <string_view>

namespace snoopwick {

// What a typed nickname keeps: letters and numbers of every script and inner blanks, at most
// 20 UTF-16 code units. Other white space, punctuation and symbols (emoji too) go.
std::string filterNickname(std::string_view typed);

}  // namespace snoopwick
