/*
 * Keeps the collection screen in step with the progress and the packs. Every change runs the same
 * rebuild, which works out all parts anew but signals the stars line and the collectibles only
 * when they differ. wear changes only the progress and leaves the screen to the progress watch.
 */
#include "screens/collection_view_model.h"

#include "platform/preference_store.h"

namespace snoopwick {

CollectionViewModel::CollectionViewModel(QObject* parent) : ViewModel(parent) {
    // The groups are made once, owned by this object, and later updated in place, so the constant
    // QML list stays valid.
    for (CosmeticSlot slot : kCosmeticSlots) slotGroups_.append(new CosmeticSlotGroup(slot, this));
    // Gives the screen its content for an empty progress before attach supplies the real one.
    rebuild();
}

void CollectionViewModel::attach(Providers& registry) {
    progress_ = &registry.progress();
    packs_ = &registry.playablePacks();
    progressWatch_ = progress_->watch([this] { rebuild(); });
    packsWatch_ = packs_->watch([this] { rebuild(); });
    rebuild();
}

QString CollectionViewModel::collectiblesHeading() const {
    return QStringLiteral("Collectibles (%1)").arg(collectibles_.size());
}

QString CollectionViewModel::noCollectiblesLine() const {
    return QStringLiteral("Solve a case to earn your first collectible!");
}

void CollectionViewModel::wear(const QString& cosmeticId) {
    if (!progress_) return;
    const std::string id = cosmeticId.toStdString();
    for (const Cosmetic& item : Cosmetics::all()) {
        if (item.id != id) continue;
        // A locked item ends the search without touching the progress; an unknown id simply runs
        // out of the loop.
        if (!item.unlockedAt(progress_->value().totalStars())) return;
        try {
            progress_->equip(std::string(nameOf(item.slot)), id);
        } catch (const PreferenceWriteError&) {
            // The controller already holds the choice and the screen shows it; the next write
            // that succeeds stores it.
        }
        return;
    }
}

void CollectionViewModel::rebuild() {
    // Stands in until attach sets progress_, so the code below needs no further null checks on it.
    static const PlayerProgress kNoProgress;
    const PlayerProgress& progress = progress_ ? progress_->value() : kNoProgress;
    const int totalStars = progress.totalStars();

    const QString stars = QStringLiteral("⭐ %1 stars earned").arg(totalStars);
    if (stars != starsLine_) {
        starsLine_ = stars;
        emit starsLineChanged();
    }

    std::vector<BadgeTile> tiles;
    if (packs_) {
        for (const auto& pack : packs_->value()) tiles.push_back(BadgeTile::of(pack, progress));
    }
    // Unchanged tiles keep their pictures on screen instead of loading them again.
    badges_.setRows(std::move(tiles));

    for (CosmeticSlotGroup* group : slotGroups_) group->show(progress.equipped, totalStars);

    QStringList collectibles;
    for (const std::string& collectible : progress.collectibles)
        collectibles.append(QString::fromStdString(collectible));
    // Replacing the list only when it differs spares the views a needless refresh; the heading
    // shares this signal because it shows the count.
    if (collectibles != collectibles_) {
        collectibles_ = std::move(collectibles);
        emit collectiblesChanged();
    }
}

}  // namespace snoopwick
