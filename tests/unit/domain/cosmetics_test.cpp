/*
 * Checks which cosmetic a slot shows for a given star count and a map of stored choices keyed by
 * slot name. A stored id counts only if it belongs to the slot and the stars unlock it; otherwise
 * the slot's default is shown. Each test passes its own map and star count, so none relies on
 * another.
 */
#include <gtest/gtest.h>

#include "domain/cosmetics.h"

namespace snoopwick {
namespace {

using Equipped = OrderedMap<std::string, std::string>;

std::string_view worn(CosmeticSlot slot, const Equipped& equipped, int stars) {
    return Cosmetics::equippedOrDefault(slot, equipped, stars).id;
}

TEST(Cosmetics, WithoutStarsEachSlotWearsItsFreeItemAndStickersTheirFirst) {
    const Equipped none;
    EXPECT_EQ(Cosmetics::equippedOrDefault(CosmeticSlot::hat, none, 0).emoji, "🕵️");
    EXPECT_EQ(Cosmetics::equippedOrDefault(CosmeticSlot::glass, none, 0).emoji, "🔍");
    EXPECT_EQ(Cosmetics::equippedOrDefault(CosmeticSlot::notebook, none, 0).emoji, "📒");
    // Stickers have no free item: the default comes back although zero stars leave it locked, so a
    // returned item isn't proof of an unlocked one.
    const Cosmetic sticker = Cosmetics::equippedOrDefault(CosmeticSlot::sticker, none, 0);
    EXPECT_EQ(sticker.id, "sticker_museum");
    EXPECT_EQ(sticker.emoji, "🏛️");
    EXPECT_FALSE(sticker.unlockedAt(0));
}

TEST(Cosmetics, AStoredItemIsWornOnlyWhileUnlocked) {
    const Equipped topHat = {{"hat", "hat_top"}};
    // The same map gives two results, because six stars unlock the item and five don't.
    EXPECT_EQ(worn(CosmeticSlot::hat, topHat, 6), "hat_top");
    EXPECT_EQ(worn(CosmeticSlot::hat, topHat, 5), "hat_classic");  // after a reset, say
    EXPECT_EQ(worn(CosmeticSlot::hat, {{"hat", "hat_nonsense"}}, 30), "hat_classic");
    EXPECT_EQ(worn(CosmeticSlot::hat, {{"hat", "glass_gold"}}, 30), "hat_classic");
    EXPECT_EQ(worn(CosmeticSlot::sticker, {{"sticker", "sticker_shop"}}, 21), "sticker_shop");
    // The map holds only a "hat" key, so the glass slot falls back.
    EXPECT_EQ(worn(CosmeticSlot::glass, topHat, 30), "glass_basic");
}

TEST(Cosmetics, SlotsListTheirItemsInTableOrder) {
    std::vector<std::string_view> ids;
    for (const Cosmetic& item : Cosmetics::forSlot(CosmeticSlot::sticker)) ids.push_back(item.id);
    EXPECT_EQ(ids,
              (std::vector<std::string_view>{"sticker_museum", "sticker_park", "sticker_library",
                                             "sticker_shop", "sticker_snoopwick"}));
    EXPECT_EQ(Cosmetics::all().size(), 15u);
    EXPECT_EQ(nameOf(CosmeticSlot::glass), "glass");
    EXPECT_EQ(labelOf(CosmeticSlot::sticker), "Town sticker");
}

}  // namespace
}  // namespace snoopwick
