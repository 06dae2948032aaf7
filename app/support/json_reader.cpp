/*
 * Walks JSON text by a byte position, checking the syntax as values are read or skipped. next()
 * only looks at the first character of the coming value, and the matching read or scan then
 * consumes it. Containers go through open(), then skipClosing() for the empty case and skipComma()
 * after each value, while depth_ limits the nesting. Any violation throws JsonSyntaxError with the
 * current byte offset.
 */
#include "support/json_reader.h"

#include <clocale>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "support/utf8_append.h"

namespace snoopwick {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 sequence that starts at `at` (its first byte is at least
// 0x80), or 0 when it is not one: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) -> unsigned {
        // Past the end this gives 0x100, which lies outside every range below, so a cut-off
        // sequence fails without a length check of its own.
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0x100;
    };
    const auto within = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
    const unsigned lead = byte(0);
    // 0xC0 and 0xC1 could only start overlong forms of ASCII, so valid leads begin at 0xC2.
    if (within(lead, 0xC2, 0xDF)) return within(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (within(lead, 0xE0, 0xEF)) {
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // encode a surrogate.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return within(byte(1), low, high) && within(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (within(lead, 0xF0, 0xF4)) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(byte(1), low, high) && within(byte(2), 0x80, 0xBF) &&
                       within(byte(3), 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// Whether the number written in `number` (valid JSON) is a finite double, decided as the JSON
// decoder decides it: by strtod, with the point read as the locale's decimal point.
bool isFiniteDouble(std::string_view number) {
    // A copy, because strtod needs a terminating NUL and the view may be followed by more text.
    std::string text(number);
    if (const char point = *std::localeconv()->decimal_point; point != '.') {
        for (char& c : text) {
            if (c == '.') c = point;
        }
    }
    // "1e400" overflows to infinity and is refused, while "1e-400" merely underflows and passes.
    return std::isfinite(std::strtod(text.c_str(), nullptr));
}

}  // namespace

JsonReader::JsonReader(std::string_view text) : text_(text) {
    // A leading 0xEF must start a complete byte order mark. The mark is skipped, but error offsets
    // still count its three bytes.
    if (text_.starts_with('\xEF')) {
        if (!text_.starts_with(kByteOrderMark)) fail();
        at_ = kByteOrderMark.size();
    }
}

void JsonReader::fail() const {
    throw JsonSyntaxError("not JSON at byte " + std::to_string(at_));
}

void JsonReader::skipWhiteSpace() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++at_;
    }
}

void JsonReader::expect(char c) {
    skipWhiteSpace();
    if (at_ >= text_.size() || text_[at_] != c) fail();
    ++at_;
}

void JsonReader::open(char bracket) {
    expect(bracket);
    // Counted before the test, so exactly kMaxDepth open containers are still accepted.
    if (++depth_ > kMaxDepth) fail();
}

// Meant for right after open(), where a closing bracket means an empty container. It leaves depth_
// alone; skipValue() lowers that itself.
bool JsonReader::skipClosing(char closing) {
    skipWhiteSpace();
    if (at_ < text_.size() && text_[at_] == closing) {
        ++at_;
        return true;
    }
    return false;
}

// True means a comma was consumed and another item must follow, so "[1,]" fails when next() meets
// the bracket. False means the container was closed.
bool JsonReader::skipComma(char closing) {
    skipWhiteSpace();
    if (at_ < text_.size() && text_[at_] == ',') {
        ++at_;
        return true;
    }
    if (at_ < text_.size() && text_[at_] == closing) {
        ++at_;
        return false;
    }
    fail();
}

JsonReader::Kind JsonReader::next() {
    skipWhiteSpace();
    if (at_ >= text_.size()) fail();
    switch (text_[at_]) {
        case '{':
            return Kind::object;
        case '[':
            return Kind::array;
        case '"':
            return Kind::string;
        case 't':
        case 'f':
        case 'n':
            // Judged by the first letter alone; readLiteral() checks the whole word.
            return Kind::literal;
        default:
            if (text_[at_] == '-' || isDigit(text_[at_])) return Kind::number;
            fail();
    }
}

std::string JsonReader::readString() {
    // next() also moves past white space, which leaves at_ on the quotation mark where
    // scanString() must start.
    if (next() != Kind::string) fail();
    std::string value;
    scanString(&value);
    return value;
}

std::string JsonReader::readKey() {
    skipWhiteSpace();
    if (at_ >= text_.size() || text_[at_] != '"') fail();
    std::string key;
    scanString(&key);
    // The colon is consumed too, so the reader stands before the member's value.
    expect(':');
    return key;
}

std::optional<long long> JsonReader::readNumber() {
    if (next() != Kind::number) fail();
    std::optional<long long> integer;
    scanNumber(&integer);
    return integer;
}

void JsonReader::readLiteral() {
    if (next() != Kind::literal) fail();
    for (const std::string_view literal : {"true", "false", "null"}) {
        // Letters after the word, as in "truex", are refused by the next step, such as skipComma()
        // or finish().
        if (text_.substr(at_).starts_with(literal)) {
            at_ += literal.size();
            return;
        }
    }
    fail();
}

// Skips one value of any kind with a string as its stack instead of recursion. For [1,{"a":2}] the
// stack grows to "]" and, after the comma, to "]}"; once 2 is read, both brackets are closed in
// one run of the inner loop and the function returns.
void JsonReader::skipValue() {
    std::string closers;  // of the objects and arrays that are open, innermost last
    while (true) {
        switch (next()) {
            case Kind::object:
                open('{');
                if (!skipClosing('}')) {
                    closers += '}';
                    readKey();
                    // The first member's key is consumed, so the loop goes straight to its value
                    // instead of treating a value as ended.
                    continue;
                }
                // An empty object never reached the stack, so its level is taken back here.
                --depth_;
                break;
            case Kind::array:
                open('[');
                if (!skipClosing(']')) {
                    closers += ']';
                    continue;
                }
                --depth_;
                break;
            case Kind::string:
                scanString(nullptr);
                break;
            case Kind::number:
                scanNumber(nullptr);
                break;
            case Kind::literal:
                readLiteral();
                break;
        }
        // A value ended: close what it ends, then go on with the next value, if any.
        while (!closers.empty() && !skipComma(closers.back())) {
            closers.pop_back();
            --depth_;
        }
        if (closers.empty()) return;
        // The inner loop stopped at a comma, and within an object a key must come before the next
        // value.
        if (closers.back() == '}') readKey();
    }
}

void JsonReader::finish() {
    skipWhiteSpace();
    // The decoder takes a NUL for the end of the text, and so ignores whatever follows one.
    if (at_ != text_.size() && text_[at_] != '\0') fail();
}

// Expects at_ on the opening quotation mark. With a null `out` the string is checked in full but
// nothing is stored.
void JsonReader::scanString(std::string* out) {
    ++at_;  // the opening quotation mark
    while (true) {
        const std::size_t runStart = at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            // Plain ASCII is gathered into a run and appended at once; only these characters need
            // a closer look.
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
            ++at_;
        }
        if (out) out->append(text_.substr(runStart, at_ - runStart));
        if (at_ >= text_.size()) fail();
        const auto c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') {
            ++at_;
            return;
        }
        // JSON allows control characters in a string only as escapes.
        if (c < 0x20) fail();
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text_, at_);
            if (length == 0) fail();
            if (out) out->append(text_.substr(at_, length));
            at_ += length;
            continue;
        }
        // A backslash.
        if (++at_ >= text_.size()) fail();
        const char escaped = text_[at_++];
        char plain = 0;
        switch (escaped) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u': break;
            default: fail();
        }
        if (plain) {
            if (out) *out += plain;
            continue;
        }
        const auto hex4 = [&]() -> char32_t {
            if (at_ + 4 > text_.size()) fail();
            char32_t value = 0;
            for (int i = 0; i < 4; ++i) {
                const int digit = hexValue(text_[at_++]);
                if (digit < 0) fail();
                value = value * 16 + static_cast<char32_t>(digit);
            }
            return value;
        };
        char32_t codePoint = hex4();
        if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) fail();  // a second half first
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (!text_.substr(at_).starts_with("\\u")) fail();
            at_ += 2;
            const char32_t low = hex4();
            if (low < 0xDC00 || low > 0xDFFF) fail();
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out) text::appendUtf8(*out, codePoint);
    }
}

// Expects at_ on a minus sign or digit, as next() has established. `integer` is set only for a
// number without fraction or exponent.
void JsonReader::scanNumber(std::optional<long long>* integer) {
    const auto digitsFrom = [&](std::size_t from) {
        while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
        // At least one digit is required, which refuses "-", "1." and "1e".
        if (at_ == from) fail();
    };
    const std::size_t start = at_;
    const bool negative = text_[at_] == '-';
    if (negative) ++at_;
    const std::size_t integerStart = at_;
    if (at_ < text_.size() && text_[at_] == '0') {
        // A leading zero stands alone: in "01" the number ends here, and the 1 is refused by
        // whatever is read next.
        ++at_;
    } else {
        digitsFrom(at_);
    }
    const std::size_t integerEnd = at_;
    bool whole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        digitsFrom(at_);
        whole = false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        digitsFrom(at_);
        whole = false;
    }
    // The decoder reads a number with a fraction or an exponent, or a whole number beyond 64
    // bits, as a double, and refuses one too large for it. Short whole numbers always fit.
    constexpr std::size_t kDigitsThatAlwaysFit = 300;
    // A whole number of 300 digits is below 1e300, and a double reaches about 1.8e308, so the
    // costlier conversion can be left out.
    if ((!whole || integerEnd - integerStart > kDigitsThatAlwaysFit) &&
        !isFiniteDouble(text_.substr(start, at_ - start))) {
        fail();
    }
    // "1.0" and "1e2" leave the result empty although their values are whole.
    if (!integer || !whole) return;
    // Magnitudes beyond long long stay at its limit: such a value is out of every range we check.
    unsigned long long magnitude = 0;
    for (std::size_t i = integerStart; i < integerEnd; ++i) {
        const unsigned digit = static_cast<unsigned>(text_[i] - '0');
        // Tests before multiplying, so the sum cannot wrap around; once at ULLONG_MAX the
        // magnitude stays there.
        magnitude = magnitude > (ULLONG_MAX - digit) / 10 ? ULLONG_MAX : magnitude * 10 + digit;
    }
    constexpr auto kMax = static_cast<unsigned long long>(LLONG_MAX);
    // The magnitude of LLONG_MIN is one more than kMax, so that value takes the limit branch and
    // still comes out exact, and the negation cannot overflow.
    if (negative)
        *integer = magnitude > kMax ? LLONG_MIN : -static_cast<long long>(magnitude);
    else
        *integer = magnitude > kMax ? LLONG_MAX : static_cast<long long>(magnitude);
}

}  // namespace snoopwick
