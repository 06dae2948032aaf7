#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace snoopwick {

// Raised by JsonReader where the text stops being JSON.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads JSON text piece by piece, for a caller that knows the shape it expects and wants the
// values straight in its own record instead of in a document built first. It accepts exactly the
// texts that decodeJson accepts (strict UTF-8 inside strings, a leading byte order mark, nothing
// but white space after the value, no number too large for a double, no more than kMaxDepth
// objects and arrays inside each other) and throws JsonSyntaxError anywhere else.
class JsonReader {
public:
    enum class Kind { object, array, string, number, literal };

    // Far deeper than any file the game writes or reads, and shallow enough that code which walks
    // a document by recursion cannot run out of stack.
    static constexpr int kMaxDepth = 64;

    explicit JsonReader(std::string_view text);

    // The kind of the value that comes next, after white space.
    Kind next();

    std::string readString();
    // A number; its value when it is written as an integer (no fraction, no exponent), limited to
    // the range of long long, else none.
    std::optional<long long> readNumber();
    // true, false or null.
    void readLiteral();
    // An object: `member(key)` is called for each member and must read its value.
    template <class Member>
    void readObject(Member&& member) {
        open('{');
        if (!skipClosing('}')) {
            do {
                std::string key = readKey();
                member(key);
            } while (skipComma('}'));
        }
        --depth_;
    }
    // An array: `item()` is called for each entry and must read it.
    template <class Item>
    void readArray(Item&& item) {
        open('[');
        if (!skipClosing(']')) {
            do {
                item();
            } while (skipComma(']'));
        }
        --depth_;
    }
    // Any value, however deeply nested, checked but not kept.
    void skipValue();
    // Only white space may follow.
    void finish();

private:
    [[noreturn]] void fail() const;
    void skipWhiteSpace();
    void expect(char c);
    // Reads the opening bracket of an object or array, one level deeper.
    void open(char bracket);
    bool skipClosing(char closing);
    bool skipComma(char closing);
    std::string readKey();
    void scanString(std::string* out);
    void scanNumber(std::optional<long long>* integer);

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;  // objects and arrays open
};

}  // namespace snoopwick
