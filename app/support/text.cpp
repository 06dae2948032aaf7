/*
 * Measures, cuts, trims and orders UTF-8 text by UTF-16 code units, and converts it to and from
 * code points and UTF-16. The lenient functions walk the bytes through decodeAt, which moves an
 * index forward by at least one byte per call, so their loops end even on malformed input.
 * isValidUtf8 has a strict decoder of its own, because decodeAt accepts forms that it must reject.
 * Nothing here keeps state between calls.
 */
#include "support/text.h"

#include <algorithm>
#include <cstdint>

#include "support/utf8_append.h"

namespace snoopwick::text {
namespace {

// Decodes one code point from valid or invalid UTF-8; invalid bytes decode as themselves so that
// counting and ordering never fail on text that was not validated.
char32_t decodeAt(std::string_view s, std::size_t& i) {
    // The index must be below the size: this byte is read unchecked.
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;  // a stray continuation byte or an invalid lead byte stands for itself
        return lead;
    }
    // The last byte needed is at i + extra. When it lies past the end, only the lead is consumed,
    // so a final E2 82 yields 0xE2 and then 0x82.
    if (i + extra >= s.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Skip the lead alone, not the bytes already checked: in E2 41 the 'A' must still be
            // decoded on its own next time.
            ++i;
            return lead;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        // U+1F600 leaves 0xF600: the top bits 0x3D give 0xD83D and the low ten bits 0x200 give
        // 0xDE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

}  // namespace

char32_t decodeCodePoint(std::string_view utf8, std::size_t& pos) { return decodeAt(utf8, pos); }

bool isValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        // The smallest code point that needs this many bytes; anything below it is overlong.
        char32_t least = 0;
        char32_t cp = 0;
        // C0 and C1 could only begin overlong forms, so the range starts at C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, least = 0x80, cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, least = 0x800, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, least = 0x10000, cp = lead & 0x07;
        } else {
            return false;
        }
        // i is below the size here, so the subtraction cannot wrap; a lead that needs one more
        // byte fails when it is the last.
        if (bytes.size() - i <= static_cast<std::size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // The lead alone does not settle these: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
        // surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Including U+FEFF lets trim drop a leading byte order mark.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

bool isEmojiPart(char32_t c) {
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0x2B50 ||
           c == 0xFE0F || c == 0x200D;
}

// Not reversible for malformed text: a stray byte E9 becomes U+00E9, just like a real "é".
std::u32string toCodePoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) out.push_back(decodeAt(utf8, i));
    return out;
}

std::string fromCodePoints(std::u32string_view codePoints) {
    std::string out;
    for (const char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

std::size_t utf16Length(std::string_view utf8) {
    // Each code point starts with a byte that is not a continuation byte (10xxxxxx); a four-byte
    // sequence needs a surrogate pair. Stray continuation bytes count one unit each, as decodeAt
    // reads them.
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            ++units;
            ++i;
            continue;
        }
        units += decodeAt(utf8, i) >= 0x10000 ? 2 : 1;
    }
    return units;
}

std::string truncateUtf16(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Decode with a copy of the index, so that i still marks the end of what fits when the
        // limit is passed. With a limit of 2, "a" and an emoji count 1 and then 3, so only "a" is
        // kept.
        std::size_t next = i;
        units += decodeAt(utf8, next) >= 0x10000 ? 2 : 1;
        if (units > maxUnits) break;
        i = next;
    }
    return std::string(utf8.substr(0, i));
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    // Enough for any input: no sequence yields more units than it has bytes, and four bytes give
    // two.
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) appendUtf16(units, decodeAt(utf8, i));
    return units;
}

std::string trim(std::string_view utf8) {
    std::size_t begin = 0;
    while (begin < utf8.size()) {
        std::size_t next = begin;
        if (!isWhiteSpace(decodeAt(utf8, next))) break;
        begin = next;
    }
    std::size_t end = utf8.size();
    while (end > begin) {
        // Step back to the first byte of the last code point, then decode it forwards.
        std::size_t start = end - 1;
        // At most three steps back, the longest run of continuation bytes in one sequence. For
        // U+3000 (E3 80 80), start moves from the last 80 to E3.
        while (start > begin && end - start < 4 &&
               (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80) {
            --start;
        }
        std::size_t next = start;
        const char32_t last = decodeAt(utf8, next);
        // A stray byte (not one whole code point) is never white space.
        if (next != end || !isWhiteSpace(last)) break;
        end = start;
    }
    return std::string(utf8.substr(begin, end - begin));
}

// An emoji such as U+1F600 sorts before U+FF5E here, since 0xD83D is below 0xFF5E, although its
// UTF-8 bytes sort after. When one text begins the other, the shorter comes first.
int compareUtf16(std::string_view a, std::string_view b) {
    const std::u16string ua = toUtf16(a);
    const std::u16string ub = toUtf16(b);
    const auto n = std::min(ua.size(), ub.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (ua[k] != ub[k]) return ua[k] < ub[k] ? -1 : 1;
    }
    if (ua.size() == ub.size()) return 0;
    return ua.size() < ub.size() ? -1 : 1;
}

bool lessUtf16(std::string_view a, std::string_view b) { return compareUtf16(a, b) < 0; }

std::string zeroPadded(long long value, int width) {
    std::string digits = std::to_string(value);
    // The check also keeps the unsigned subtraction from wrapping: 1234 with width 3 stays "1234".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of multi-byte characters lie outside A to Z, so UTF-8 sequences stay intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace snoopwick::text
