#pragma once

#include <string>
#include <string_view>

#include "domain/models/mystery_case.h"

namespace snoopwick {

// Reads a case file's text straight into a case, with no JSON document in between: loading a
// library reads a thousand of them. Throws JsonDecodeError naming `what` for text that is not a
// JSON object, then ContentFormatException with the first broken rule, exactly as decoding the
// text and MysteryCase::fromJson would. Defined beside fromJson, whose rules it shares.
MysteryCase caseFromText(std::string_view text, std::string_view what, const std::string& packId,
                         int number);

}  // namespace snoopwick
