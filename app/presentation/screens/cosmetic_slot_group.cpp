/*
 * Makes one chip per cosmetic of a slot at construction, and each show() call updates those same
 * chips in place.
 */
#include "screens/cosmetic_slot_group.h"

namespace snoopwick {

CosmeticSlotGroup::CosmeticSlotGroup(CosmeticSlot slot, QObject* parent)
    : QObject(parent), slot_(slot) {
    // The group is the chips' QObject parent, so they are deleted with it; the list itself is not
    // changed after this loop.
    for (const Cosmetic& item : Cosmetics::forSlot(slot))
        chips_.append(new CosmeticChip(item, this));
}

QString CosmeticSlotGroup::name() const {
    return QString::fromUtf8(nameOf(slot_));
}

QString CosmeticSlotGroup::label() const {
    return QString::fromUtf8(labelOf(slot_));
}

CosmeticChip* CosmeticSlotGroup::chip(const QString& cosmeticId) const {
    for (CosmeticChip* chip : chips_)
        if (chip->cosmeticId() == cosmeticId) return chip;
    return nullptr;
}

void CosmeticSlotGroup::show(const OrderedMap<std::string, std::string>& equipped, int totalStars) {
    const Cosmetic worn = Cosmetics::equippedOrDefault(slot_, equipped, totalStars);
    for (CosmeticChip* chip : chips_) chip->show(totalStars, chip->item() == worn);
}

}  // namespace snoopwick
