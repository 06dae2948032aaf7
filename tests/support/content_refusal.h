#pragma once
// Tables of the rules that a content file must keep: each row breaks a valid file one way and
// names the message it is refused with.

#include <functional>
#include <string>

#include "domain/models/content_format_exception.h"
#include "support/json.h"

namespace snoopwick::testing {

struct Breakage {
    const char* name;
    std::function<void(Json&)> change;
    const char* message;
};

// The message of the ContentFormatException that `parse` throws, or "(accepted)".
template <class Parse>
std::string refusalOf(Parse&& parse) {
    try {
        parse();
    } catch (const ContentFormatException& error) {
        return error.message();
    }
    return "(accepted)";
}

}  // namespace snoopwick::testing
