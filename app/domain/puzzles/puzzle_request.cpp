/*
 * Reads command-line arguments as pairs of option and value into a request, and gives the seed
 * back in the signed or unsigned form it was written in. Parsing stops at the first bad argument
 * with an exception, so a returned request has had all three options set.
 */
#include "domain/puzzles/puzzle_request.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace snoopwick {
namespace {

// Accepts a text only if the number uses it up entirely: "12x", " 12", "+12", an empty text and a
// number too large for the type all give nullopt. A minus sign is taken for signed types only.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

Json PuzzleRequest::seedAsWritten() const {
    // The cast turns the stored bits back into the negative number, so "-17" is shown as -17 and
    // not as 18446744073709551599.
    return seedWrittenNegative ? Json(static_cast<std::int64_t>(seed)) : Json(seed);
}

PuzzleRequest PuzzleRequest::parse(std::span<const std::string> arguments,
                                   std::string_view typeOption) {
    const std::string usage =
        "give " + std::string(typeOption) + " TEXT, --difficulty N and --seed S.";
    PuzzleRequest request;
    bool hasType = false, hasDifficulty = false, hasSeed = false;
    // The word after an option is its value whatever it looks like: in "--seed --difficulty 3" the
    // seed is "--difficulty" and is refused. A repeated option replaces the earlier value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& option = arguments[i];
        if (option != typeOption && option != "--difficulty" && option != "--seed")
            throw std::invalid_argument(inQuotes(option) + " is not an option here: " + usage);
        if (i + 1 == arguments.size())
            throw std::invalid_argument("The option " + inQuotes(option) + " needs a value.");
        const std::string& value = arguments[i + 1];
        if (option == typeOption) {
            request.type = value;
            hasType = true;
        } else if (option == "--difficulty") {
            const auto difficulty = parseWhole<int>(value);
            if (!difficulty)
                throw std::invalid_argument("The difficulty " + inQuotes(value) +
                                            " is not a whole number.");
            request.difficulty = *difficulty;
            hasDifficulty = true;
        } else {
            // Seeds are 64-bit: the game forms them by exclusive or with a clock time, so both
            // signed and unsigned decimal forms name one.
            request.seedWrittenNegative = value.starts_with('-');
            std::optional<std::uint64_t> seed;
            // Each sign has its own parser, as neither type covers the whole range from
            // -9223372036854775808 to 18446744073709551615.
            if (!request.seedWrittenNegative) {
                seed = parseWhole<std::uint64_t>(value);
            } else if (const auto negative = parseWhole<std::int64_t>(value)) {
                seed = static_cast<std::uint64_t>(*negative);
            }
            if (!seed)
                throw std::invalid_argument("The seed " + inQuotes(value) +
                                            " is not a 64-bit whole number.");
            request.seed = *seed;
            hasSeed = true;
        }
    }
    // Flags are needed because the defaults, 1 and 0, are also values an author may write.
    if (!hasType || !hasDifficulty || !hasSeed)
        throw std::invalid_argument("The type, the difficulty and the seed are all needed: " +
                                    usage);
    return request;
}

}  // namespace snoopwick
