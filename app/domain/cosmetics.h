#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "support/ordered_collections.h"

namespace snoopwick {

// The four places where the detective wears an item. The value's name is its key in the
// progress's `equipped` map.
enum class CosmeticSlot { hat, glass, notebook, sticker };

inline constexpr std::array<CosmeticSlot, 4> kCosmeticSlots = {
    CosmeticSlot::hat, CosmeticSlot::glass, CosmeticSlot::notebook, CosmeticSlot::sticker};

std::string_view nameOf(CosmeticSlot slot);
std::string_view labelOf(CosmeticSlot slot);

// One item of the fixed table; it unlocks when the player's total of stars reaches starsNeeded.
struct Cosmetic {
    std::string_view id;
    CosmeticSlot slot;
    std::string_view emoji;
    std::string_view label;
    int starsNeeded;

    bool unlockedAt(int totalStars) const { return totalStars >= starsNeeded; }
    bool operator==(const Cosmetic&) const = default;
};

struct Cosmetics {
    // Every item, in display order.
    static const std::vector<Cosmetic>& all();

    // The items of one slot, in table order.
    static std::vector<Cosmetic> forSlot(CosmeticSlot slot);

    // The item worn in the slot: the stored one while it is unlocked, else the slot's first free
    // item, else (the sticker slot has none) its first item.
    static Cosmetic equippedOrDefault(CosmeticSlot slot,
                                      const OrderedMap<std::string, std::string>& equipped,
                                      int totalStars);
};

}  // namespace snoopwick
