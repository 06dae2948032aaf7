#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "commands.h"
#include "domain/puzzles/puzzle_data.h"
#include "puzzle_json.h"
#include "support/text.h"

namespace snoopwick::packtool {
namespace {

constexpr std::string_view kUsage = "Usage: packtool puzzle --type TEXT --difficulty N --seed S\n";

template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct Seed {
    std::uint64_t bits;
    Json printed;  // as the author wrote it, signed or not
};

// Seeds are 64-bit: the game forms them by exclusive or with a clock time, so both signed and
// unsigned decimal forms name one.
std::optional<Seed> parseSeed(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        const auto value = parseWhole<std::int64_t>(text);
        if (value) return Seed{static_cast<std::uint64_t>(*value), Json(*value)};
    } else if (const auto value = parseWhole<std::uint64_t>(text)) {
        return Seed{*value, Json(*value)};
    }
    return std::nullopt;
}

}  // namespace

int puzzle(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> type;
    std::optional<int> difficulty;
    std::optional<Seed> seed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (i + 1 == args.size()) {
            err << kUsage;
            return 2;
        }
        const std::string& value = args[++i];
        if (option == "--type") {
            type = value;
        } else if (option == "--difficulty") {
            difficulty = parseWhole<int>(value);
            if (!difficulty) {
                err << "packtool: the difficulty \"" << value << "\" is not a whole number\n";
                return 2;
            }
        } else if (option == "--seed") {
            seed = parseSeed(value);
            if (!seed) {
                err << "packtool: the seed \"" << value << "\" is not a 64-bit whole number\n";
                return 2;
            }
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (!type || !difficulty || !seed) {
        err << kUsage;
        return 2;
    }

    const PuzzleKind kind = puzzleKindFromType(*type);
    const int dealt = std::clamp(*difficulty, 1, 5);
    const PuzzleData data = PuzzleData::generate(kind, dealt, seed->bits, text::asciiLower(*type));
    const Json printed = {{"type", *type},
                          {"kind", nameOf(kind)},
                          {"title", titleOf(kind)},
                          {"emoji", emojiOf(kind)},
                          {"difficulty", dealt},
                          {"seed", seed->printed},
                          {"puzzle", puzzleToJson(data)}};
    out << printed.dump(2) << "\n";
    return 0;
}

}  // namespace snoopwick::packtool
