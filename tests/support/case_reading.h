#pragma once
// The two ways a case file's text is read, and what each makes of it, so that a test can hold them
// side by side: decoded into a JSON document first, or read straight from the text.

#include <optional>
#include <string>
#include <string_view>

#include "domain/models/case_text.h"
#include "domain/models/content_format_exception.h"
#include "domain/models/mystery_case.h"
#include "support/json.h"

namespace snoopwick::testing {

// A case, or the sentence that refused the text.
struct CaseReading {
    std::optional<MysteryCase> parsed;
    std::string refusal;

    bool operator==(const CaseReading&) const = default;
};

template <class Parse>
CaseReading readingOf(Parse&& parse) {
    try {
        return {parse(), {}};
    } catch (const JsonDecodeError& error) {
        return {std::nullopt, error.what()};
    } catch (const ContentFormatException& error) {
        return {std::nullopt, error.message()};
    }
}

inline CaseReading caseThroughDocument(std::string_view text) {
    return readingOf([&] {
        return MysteryCase::fromJson(decodeJsonObject(text, "case_001.json"), "pack", 1);
    });
}

inline CaseReading caseStraightFromText(std::string_view text) {
    return readingOf([&] { return caseFromText(text, "case_001.json", "pack", 1); });
}

}  // namespace snoopwick::testing
