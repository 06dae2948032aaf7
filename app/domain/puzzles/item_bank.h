#pragma once

#include <array>
#include <span>
#include <string_view>

namespace snoopwick {

// The eight picture groups, in their fixed order. The sorting puzzle's baskets show them.
enum class ItemGroup { fruit, animals, space, clothes, music, sea, vehicles, weather };

inline constexpr std::array<ItemGroup, 8> kItemGroups = {
    ItemGroup::fruit, ItemGroup::animals, ItemGroup::space,    ItemGroup::clothes,
    ItemGroup::music, ItemGroup::sea,     ItemGroup::vehicles, ItemGroup::weather};

// The value name ("vehicles").
std::string_view nameOf(ItemGroup group);

// The basket label ("Things that go").
std::string_view labelOf(ItemGroup group);

// The basket emoji.
std::string_view emojiOf(ItemGroup group);

// One picture of the bank. Items only ever come from the bank, so their texts are static and an
// item is cheap to copy. No emoji and no name occurs twice in the bank, so equal items are the
// same bank entry.
struct PuzzleItem {
    std::string_view emoji;  // one emoji, possibly several code points (U+FE0F included)
    std::string_view name;   // a lower-case English noun for sentences ("flying saucer")
    ItemGroup group = ItemGroup::fruit;

    bool operator==(const PuzzleItem&) const = default;
};

// The 64 pictures that every puzzle is drawn from: eight per group, groups in their order. The
// order is part of the game: every pick starts from it, so reordering deals other puzzles.
class ItemBank {
public:
    static constexpr std::size_t kItemsPerGroup = 8;

    static std::span<const PuzzleItem> all();

    // The eight items of the group, in bank order.
    static std::span<const PuzzleItem> inGroup(ItemGroup group);
};

}  // namespace snoopwick
