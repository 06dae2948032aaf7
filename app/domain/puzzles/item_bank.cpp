/*
 * Holds the picture bank and the texts of its groups as constant tables, and answers lookups by
 * position. A group's enum value serves as its index: directly into the group texts, and times
 * eight into the pictures. The order of the enum, of the text rows and of the picture blocks must
 * therefore stay the same. The views and spans handed out point to static data and stay valid for
 * the whole run.
 */
#include "domain/puzzles/item_bank.h"

namespace snoopwick {
namespace {

// The texts of one group. The views point to string literals, so a row owns nothing.
struct GroupText {
    std::string_view name;
    std::string_view label;
    std::string_view emoji;
};

// Rows follow the order of ItemGroup. The size comes from kItemGroups, so a surplus row does not
// compile, but a forgotten one does and leaves empty texts at the end.
constexpr std::array<GroupText, kItemGroups.size()> kGroupTexts = {{
    {"fruit", "Yummy fruit", "🧺"},
    {"animals", "Animal friends", "🐾"},
    {"space", "Outer space", "🚀"},
    {"clothes", "Things to wear", "👕"},
    {"music", "Music makers", "🎶"},
    {"sea", "Under the sea", "🌊"},
    {"vehicles", "Things that go", "🚦"},
    {"weather", "Weather", "⛅"},
}};

using enum ItemGroup;

// Emoji below U+1F000 are written as escapes so that no editor adds or drops a variation selector:
// six carry U+FE0F, while star, lightning and sailboat are single code points.
constexpr std::array<PuzzleItem, kItemGroups.size()* ItemBank::kItemsPerGroup> kItems = {{
    {"🍎", "apple", fruit},
    {"🍌", "banana", fruit},
    {"🍋", "lemon", fruit},
    {"🍇", "grapes", fruit},
    {"🍓", "strawberry", fruit},
    {"🍐", "pear", fruit},
    {"🍉", "watermelon", fruit},
    {"🍒", "cherries", fruit},

    {"🐶", "puppy", animals},
    {"🐱", "kitten", animals},
    {"🐸", "frog", animals},
    {"🦒", "giraffe", animals},
    {"🐧", "penguin", animals},
    {"🦊", "fox", animals},
    {"🐢", "turtle", animals},
    {"🦕", "dinosaur", animals},

    {"🚀", "rocket", space},
    {"🌙", "moon", space},
    {"\u2B50", "star", space},
    {"🪐", "planet", space},
    {"\u2604\uFE0F", "comet", space},
    {"🛸", "flying saucer", space},
    {"👽", "friendly alien", space},
    {"🔭", "telescope", space},

    {"🎩", "top hat", clothes},
    {"🧦", "socks", clothes},
    {"👟", "sneaker", clothes},
    {"🧣", "scarf", clothes},
    {"👑", "crown", clothes},
    {"🧤", "gloves", clothes},
    {"👓", "glasses", clothes},
    {"🎀", "bow", clothes},

    {"🥁", "drum", music},
    {"🎺", "trumpet", music},
    {"🎸", "guitar", music},
    {"🎹", "piano", music},
    {"🎻", "violin", music},
    {"🔔", "bell", music},
    {"🎤", "microphone", music},
    {"🎷", "saxophone", music},

    {"🐙", "octopus", sea},
    {"🐠", "fish", sea},
    {"🦀", "crab", sea},
    {"🐳", "whale", sea},
    {"🐚", "shell", sea},
    {"🦑", "squid", sea},
    {"🐬", "dolphin", sea},
    {"🦞", "lobster", sea},

    {"🚗", "car", vehicles},
    {"🚲", "bicycle", vehicles},
    {"🚂", "train", vehicles},
    {"🚁", "helicopter", vehicles},
    {"\u26F5", "sailboat", vehicles},
    {"🚌", "bus", vehicles},
    {"🛴", "scooter", vehicles},
    {"🚜", "tractor", vehicles},

    {"\u2600\uFE0F", "sun", weather},
    {"🌈", "rainbow", weather},
    {"\u2601\uFE0F", "cloud", weather},
    {"\u2744\uFE0F", "snowflake", weather},
    {"\u26A1", "lightning", weather},
    {"\u2602\uFE0F", "umbrella", weather},
    {"\U0001F32A\uFE0F", "whirlwind", weather},
    {"💧", "raindrop", weather},
}};

// Needs one of the declared groups, since the index is not checked. Sea, for example, has the
// value 5 and reads the sixth row.
const GroupText& textsOf(ItemGroup group) {
    return kGroupTexts[static_cast<std::size_t>(group)];
}

}  // namespace

std::string_view nameOf(ItemGroup group) {
    return textsOf(group).name;
}

std::string_view labelOf(ItemGroup group) {
    return textsOf(group).label;
}

std::string_view emojiOf(ItemGroup group) {
    return textsOf(group).emoji;
}

// A view of the table, not a copy. Generators shuffle their own copy of it in _pick.
std::span<const PuzzleItem> ItemBank::all() {
    return kItems;
}

// Finds the group by position alone and does not look at the items' own group member, so a picture
// placed in the wrong block would come out with the wrong group. Sea starts at 5 * 8 = 40 and
// covers octopus to lobster.
std::span<const PuzzleItem> ItemBank::inGroup(ItemGroup group) {
    return all().subspan(static_cast<std::size_t>(group) * kItemsPerGroup, kItemsPerGroup);
}

}  // namespace snoopwick
