/*
 * Holds the fixed table of items and decides which one the detective wears in each slot. The
 * choice starts from the id stored under the slot's name and is checked against the table and the
 * star total on every call, so a stored id alone never unlocks an item. The texts are views of
 * string literals, so copied items stay valid.
 */
#include "domain/cosmetics.h"

namespace snoopwick {

// These names are the lookup keys for equipped items, so changing one would orphan choices stored
// under it; labelOf holds the wording that can change freely.
std::string_view nameOf(CosmeticSlot slot) {
    switch (slot) {
        case CosmeticSlot::hat:
            return "hat";
        case CosmeticSlot::glass:
            return "glass";
        case CosmeticSlot::notebook:
            return "notebook";
        case CosmeticSlot::sticker:
            return "sticker";
    }
    return "hat";
}

std::string_view labelOf(CosmeticSlot slot) {
    switch (slot) {
        case CosmeticSlot::hat:
            return "Hat";
        case CosmeticSlot::glass:
            return "Magnifying glass";
        case CosmeticSlot::notebook:
            return "Notebook";
        case CosmeticSlot::sticker:
            return "Town sticker";
    }
    return "Hat";
}

const std::vector<Cosmetic>& Cosmetics::all() {
    using enum CosmeticSlot;
    // Built once, on the first call. The hat, glass and notebook slots each have an item for 0
    // stars, and each slot needs at least one row, because equippedOrDefault takes the front of
    // its list.
    static const std::vector<Cosmetic> table = {
        {"hat_classic", hat, "\U0001F575\uFE0F", "Classic detective cap", 0},   // 🕵️
        {"hat_top", hat, "\U0001F3A9", "Fancy top hat", 6},                     // 🎩
        {"hat_party", hat, "\U0001F973", "Party hat", 14},                      // 🥳
        {"hat_crown", hat, "\U0001F451", "Case-cracker crown", 24},             // 👑
        {"glass_basic", glass, "\U0001F50D", "Trusty magnifier", 0},            // 🔍
        {"glass_gold", glass, "\U0001F31F", "Golden magnifier", 9},             // 🌟
        {"glass_rainbow", glass, "\U0001F308", "Rainbow magnifier", 18},        // 🌈
        {"book_plain", notebook, "\U0001F4D2", "Clue notebook", 0},             // 📒
        {"book_star", notebook, "\U0001F4D4", "Starry notebook", 4},            // 📔
        {"book_secret", notebook, "\U0001F4D5", "Top-secret notebook", 12},     // 📕
        {"sticker_museum", sticker, "\U0001F3DB\uFE0F", "Museum sticker", 3},   // 🏛️
        {"sticker_park", sticker, "\U0001F3A0", "Park sticker", 8},             // 🎠
        {"sticker_library", sticker, "\U0001F4DA", "Library sticker", 15},      // 📚
        {"sticker_shop", sticker, "\U0001F6D2", "Main Street sticker", 21},     // 🛒
        {"sticker_snoopwick", sticker, "\U0001F393", "Snoopwick sticker", 30},  // 🎓
    };
    return table;
}

std::vector<Cosmetic> Cosmetics::forSlot(CosmeticSlot slot) {
    std::vector<Cosmetic> items;
    for (const Cosmetic& item : all()) {
        if (item.slot == slot) items.push_back(item);
    }
    return items;
}

Cosmetic Cosmetics::equippedOrDefault(CosmeticSlot slot,
                                      const OrderedMap<std::string, std::string>& equipped,
                                      int totalStars) {
    const std::vector<Cosmetic> items = forSlot(slot);
    if (const std::string* stored = equipped.find(std::string(nameOf(slot)))) {
        for (const Cosmetic& item : items) {
            // An unknown id, an item of another slot or one still locked falls through to the
            // default. With 20 stars, a stored "hat_crown" needs 24, so "hat_classic" is worn.
            if (item.id == *stored && item.unlockedAt(totalStars)) return item;
        }
    }
    for (const Cosmetic& item : items) {
        if (item.starsNeeded == 0) return item;
    }
    // Reached for stickers only: with 0 stars this gives "sticker_museum", which needs 3, so the
    // result can be an item that is still locked.
    return items.front();
}

}  // namespace snoopwick
