#pragma once
// Text helpers for UTF-8 strings whose limits and order are defined in UTF-16 code units.

#include <cstddef>
#include <string>
#include <string_view>

namespace snoopwick::text {

// Number of UTF-16 code units that the UTF-8 text occupies (code points above U+FFFF count two).
std::size_t utf16Length(std::string_view utf8);

// The longest start of the text that fits in `maxUnits` UTF-16 code units. A character that
// would be cut in half (a surrogate pair at the limit) is left out whole.
std::string truncateUtf16(std::string_view utf8, std::size_t maxUnits);

// Decodes the code point at `pos` and moves past it. Bytes that are not valid UTF-8 decode as
// themselves, so that counting and ordering never fail on text that was not validated.
char32_t decodeCodePoint(std::string_view utf8, std::size_t& pos);

// True when the bytes are well-formed UTF-8: no stray or missing continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The UTF-16 code units of the UTF-8 text (invalid bytes stand for themselves, as in utf16Length).
std::u16string toUtf16(std::string_view utf8);

// Removes leading and trailing white space (every Unicode White_Space character and U+FEFF).
std::string trim(std::string_view utf8);

// Compares two texts by their UTF-16 code units, which differs from UTF-8 byte order above U+E000.
int compareUtf16(std::string_view a, std::string_view b);

// True when `a` sorts before `b` by UTF-16 code units.
bool lessUtf16(std::string_view a, std::string_view b);

// Decimal number with at least `width` digits, padded with leading zeros ("7", 3 -> "007").
std::string zeroPadded(long long value, int width);

// The code points of UTF-8 text; an invalid byte stands for itself (as U+0080-U+00FF).
std::u32string toCodePoints(std::string_view utf8);

// UTF-8 text from code points.
std::string fromCodePoints(std::u32string_view codePoints);

// Unicode White_Space, and U+FEFF.
bool isWhiteSpace(char32_t c);

// A code point of the game's emoji: the pictographs, symbols and dingbats, the star U+2B50, the
// emoji variation selector U+FE0F and the zero-width joiner U+200D that glues several into one
// picture.
bool isEmojiPart(char32_t c);

// ASCII lower-case copy; other bytes are kept.
std::string asciiLower(std::string_view text);

}  // namespace snoopwick::text
