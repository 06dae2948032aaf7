/*
 * Checks the fixed bank of puzzle items, the labels of its groups and the helper that draws random
 * items from a list. The bank has to stay in group order with unique names and emoji, since the
 * checks find a group by position and an item by name. Emoji are compared as exact code points,
 * because two spellings can look alike on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "domain/puzzles/generator_helpers.h"
#include "domain/puzzles/item_bank.h"
#include "puzzle_test_helpers.h"

namespace snoopwick {
namespace {

using testing::namesOf;

TEST(ItemBank, HoldsEightDistinctItemsPerGroupInGroupOrder) {
    const auto all = ItemBank::all();
    ASSERT_EQ(all.size(), 64u);
    std::set<std::string_view> emoji, names;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Whole-number division turns the position into a group: items 0 to 7 belong to group 0,
        // items 8 to 15 to group 1.
        EXPECT_EQ(all[i].group, kItemGroups[i / 8]) << all[i].name;
        emoji.insert(all[i].emoji);
        names.insert(all[i].name);
    }
    EXPECT_EQ(emoji.size(), 64u);
    EXPECT_EQ(names.size(), 64u);
    for (const ItemGroup group : kItemGroups) {
        const auto items = ItemBank::inGroup(group);
        ASSERT_EQ(items.size(), 8u);
        EXPECT_TRUE(
            std::ranges::all_of(items, [&](const PuzzleItem& i) { return i.group == group; }));
    }
    EXPECT_EQ(namesOf(ItemBank::inGroup(ItemGroup::weather)),
              (std::vector<std::string>{"sun", "rainbow", "cloud", "snowflake", "lightning",
                                        "umbrella", "whirlwind", "raindrop"}));
}

TEST(ItemBank, EmojiAreExactCodePointSequences) {
    // The name must be in the bank, because the result of the search is dereferenced directly.
    const auto emojiOfItem = [](std::string_view name) {
        const auto all = ItemBank::all();
        return std::ranges::find(all, name, &PuzzleItem::name)->emoji;
    };
    // U+FE0F asks for the coloured emoji form of a character that also has a plain text form.
    EXPECT_EQ(emojiOfItem("comet"), "\u2604\uFE0F");
    EXPECT_EQ(emojiOfItem("sun"), "\u2600\uFE0F");
    EXPECT_EQ(emojiOfItem("cloud"), "\u2601\uFE0F");
    EXPECT_EQ(emojiOfItem("snowflake"), "\u2744\uFE0F");
    EXPECT_EQ(emojiOfItem("umbrella"), "\u2602\uFE0F");
    EXPECT_EQ(emojiOfItem("whirlwind"), "\U0001F32A\uFE0F");
    EXPECT_EQ(emojiOfItem("star"), "\u2B50");
    EXPECT_EQ(emojiOfItem("lightning"), "\u26A1");
    EXPECT_EQ(emojiOfItem("sailboat"), "\u26F5");
    EXPECT_EQ(emojiOfItem("apple"), "\U0001F34E");
    // Only those six carry a variation selector: every other emoji is one code point (4 bytes
    // above U+FFFF, 3 below).
    int withSelector = 0;
    for (const PuzzleItem& item : ItemBank::all()) {
        // The selector takes 3 bytes in UTF-8, so the comet has 3 + 3 = 6 bytes and would break
        // the limit of 4 below.
        if (item.emoji.ends_with("\uFE0F"))
            ++withSelector;
        else
            EXPECT_LE(item.emoji.size(), 4u) << item.name;
    }
    EXPECT_EQ(withSelector, 6);
}

TEST(ItemGroup, LabelsAndEmoji) {
    EXPECT_EQ(labelOf(ItemGroup::fruit), "Yummy fruit");
    EXPECT_EQ(labelOf(ItemGroup::vehicles), "Things that go");
    EXPECT_EQ(emojiOf(ItemGroup::weather), "\u26C5");
    EXPECT_EQ(emojiOf(ItemGroup::music), "\U0001F3B6");
    EXPECT_EQ(nameOf(ItemGroup::sea), "sea");
}

TEST(Pick, ReturnsDistinctElementsAndLeavesTheListAlone) {
    const std::vector<int> two = {1, 2};
    std::set<std::vector<int>> orders;
    // Twenty seeds give both orders of a two-element list a chance to turn up.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SeededRandom random(seed);
        // Asks for 3 out of 2: the result is the whole list in some order, with no repeats and no
        // error.
        const auto picked = _pick(two, 3, random);
        EXPECT_TRUE(std::ranges::is_permutation(picked, two));
        orders.insert(picked);
    }
    EXPECT_EQ(orders.size(), 2u);  // both orders occur
    // The draw must work on a copy, since callers hand in shared lists such as the bank.
    EXPECT_EQ(two, (std::vector<int>{1, 2}));

    SeededRandom random(3);
    const auto items = _pick(ItemBank::all(), 20, random);
    ASSERT_EQ(items.size(), 20u);
    const auto names = namesOf(items);
    // The names in the bank are unique, so 20 different names prove that no item was drawn twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 20u);
    EXPECT_TRUE(_pick(two, 0, random).empty());
}

}  // namespace
}  // namespace snoopwick
