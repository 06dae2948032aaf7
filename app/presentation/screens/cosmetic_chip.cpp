/*
 * Turns one item and two flags, unlocked and worn, into the texts of its chip. show is the only
 * place that changes the flags.
 */
#include "screens/cosmetic_chip.h"

namespace snoopwick {

CosmeticChip::CosmeticChip(const Cosmetic& item, QObject* parent) : QObject(parent), item_(item) {}

QString CosmeticChip::cosmeticId() const {
    return QString::fromUtf8(item_.id);
}

QString CosmeticChip::emoji() const {
    return QString::fromUtf8(item_.emoji);
}

QString CosmeticChip::label() const {
    return QString::fromUtf8(item_.label);
}

QString CosmeticChip::status() const {
    // The lock is tested first, so a worn item that is still locked shows the stars it needs.
    if (!unlocked_) return QStringLiteral("🔒 %1 ⭐").arg(item_.starsNeeded);
    return worn_ ? QStringLiteral("✔ Wearing") : QStringLiteral("Tap to wear");
}

QString CosmeticChip::accessibleName() const {
    if (!unlocked_) return QStringLiteral("%1, needs %2 stars").arg(label()).arg(item_.starsNeeded);
    return worn_ ? label() + QStringLiteral(", wearing") : label();
}

void CosmeticChip::show(int totalStars, bool worn) {
    const bool unlocked = item_.unlockedAt(totalStars);
    // Both flags start false, so a first call for a locked, unworn item emits nothing.
    if (unlocked == unlocked_ && worn == worn_) return;
    unlocked_ = unlocked;
    worn_ = worn;
    emit changed();
}

}  // namespace snoopwick
