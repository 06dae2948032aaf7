#include "domain/nickname_filter.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "domain/models/progress.h"
#include "support/text.h"

namespace snoopwick {
namespace {

bool isLetterOrNumber(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// Combining marks carry the vowels and accents of many scripts (Devanagari, Thai, a decomposed
// "é"); dropping them would mangle a name, so they stay with the letter they belong to.
bool isMark(UChar32 c) {
    return (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

}  // namespace

std::string filterNickname(std::string_view typed) {
    std::string kept;
    bool afterKeptLetter = false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(typed.data());
    const auto length = static_cast<int32_t>(typed.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        const bool keep = c == U' ' || (c >= 0 && isLetterOrNumber(c)) ||
                          (c >= 0 && afterKeptLetter && isMark(c));
        if (keep) kept.append(typed.substr(start, i - start));
        afterKeptLetter = keep && c != U' ';
    }
    return text::truncateUtf16(text::trim(kept), PlayerProgress::kMaxNicknameLength);
}

}  // namespace snoopwick
