#include "support/lower_case.h"

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include <stdexcept>

namespace snoopwick::text {
namespace {

// Calls an ICU conversion that reports the length it needs: first into a buffer of `guess` units,
// and once more when that was too small.
template <typename Unit, typename Convert>
std::basic_string<Unit> converted(std::size_t guess, Convert convert) {
    std::basic_string<Unit> out(guess, Unit{});
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed = convert(out.data(), static_cast<int32_t>(out.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        out.resize(static_cast<std::size_t>(needed));
        status = U_ZERO_ERROR;
        needed = convert(out.data(), needed, status);
    }
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    out.resize(static_cast<std::size_t>(needed));
    return out;
}

std::u16string toUnits(std::string_view utf8) {
    return converted<char16_t>(utf8.size(), [&](char16_t* dest, int32_t capacity, UErrorCode& status) {
        int32_t length = 0;
        u_strFromUTF8WithSub(dest, capacity, &length, utf8.data(), static_cast<int32_t>(utf8.size()),
                             0xFFFD, nullptr, &status);
        return length;
    });
}

std::string toUtf8(const std::u16string& units) {
    return converted<char>(units.size() * 3, [&](char* dest, int32_t capacity, UErrorCode& status) {
        int32_t length = 0;
        u_strToUTF8(dest, capacity, &length, units.data(), static_cast<int32_t>(units.size()), &status);
        return length;
    });
}

}  // namespace

std::string lowerCase(std::string_view utf8) {
    const std::u16string units = toUnits(utf8);
    // The empty locale name is the root locale: no Turkish dotless i, no Lithuanian dots.
    return toUtf8(converted<char16_t>(units.size(), [&](char16_t* dest, int32_t capacity, UErrorCode& status) {
        return u_strToLower(dest, capacity, units.data(), static_cast<int32_t>(units.size()), "", &status);
    }));
}

std::string foldCase(std::string_view utf8) {
    const std::u16string units = toUnits(utf8);
    return toUtf8(converted<char16_t>(units.size(), [&](char16_t* dest, int32_t capacity, UErrorCode& status) {
        return u_strFoldCase(dest, capacity, units.data(), static_cast<int32_t>(units.size()),
                             U_FOLD_CASE_DEFAULT, &status);
    }));
}

}  // namespace snoopwick::text
