/*
 * Feeds the case board from the shared providers. A change of the library or the packs refills the
 * cards and rows models as a whole, while a change of progress only passes through them to update
 * what differs; both paths end with the signal that makes QML read the properties again. The
 * getters for status, texts and the random mode keep no copy but work from the providers' current
 * values at each call. Until attach has run they return neutral values, and the actions do
 * nothing.
 */
#include "screens/case_board_view_model.h"

#include <random>

#include "app/std_text.h"
#include "domain/cosmetics.h"
#include "domain/random_mystery.h"
#include "platform/preference_store.h"

namespace snoopwick {

void CaseBoardViewModel::attach(Providers& registry) {
    // Set before anything else, since showPacks and the watch callbacks use the pointer without a
    // null check.
    registry_ = &registry;
    // The playable packs follow the library; listening to both keeps the board right whichever
    // of the two hears of a new library first.
    librarySubscription_ = registry.library().watch([this] { showPacks(); });
    packsSubscription_ = registry.playablePacks().watch([this] { showPacks(); });
    progressSubscription_ = registry.progress().watch([this] { showProgress(); });
    // Fills both models from the current values, without waiting for a first change.
    showPacks();
}

CaseBoardViewModel::Status CaseBoardViewModel::status() const {
    if (!registry_) return Status::Loading;
    // There is no default case, so a compiler that checks enum switches can point out a state
    // added later.
    switch (registry_->library().value().status) {
        case LibraryState::Status::ready:
            return Status::Ready;
        case LibraryState::Status::failed:
            return Status::Failed;
        case LibraryState::Status::loading:
            break;
    }
    return Status::Loading;
}

void CaseBoardViewModel::setColumns(int columns) {
    // The rows model also starts at one column, so skipping an equal value leaves the two in step
    // and avoids a needless new layout.
    if (columns == columns_) return;
    columns_ = columns;
    rows_.setColumns(columns);
    emit columnsChanged();
}

void CaseBoardViewModel::showPacks() {
    const auto& packs = registry_->playablePacks().value();
    const PlayerProgress& progress = registry_->progress().value();
    // The cards go first because the rows refer to them by position: a row's first card must
    // already exist when a view builds that row.
    cards_.showPacks(packs, progress);
    rows_.showPacks(packs, progress);
    emit libraryChanged();
}

void CaseBoardViewModel::showProgress() {
    const PlayerProgress& progress = registry_->progress().value();
    cards_.showProgress(progress);
    rows_.showProgress(progress);
    emit progressChanged();
}

QString CaseBoardViewModel::title() const {
    // One arm is a temporary, so the conditional yields a temporary string; binding it to the
    // const reference keeps it alive until the function returns.
    const std::string& nickname =
        registry_ ? registry_->progress().value().nickname : std::string();
    return nickname.empty() ? QStringLiteral("Snoopwick")
                            : QStringLiteral("Detective ") + qt(nickname);
}

QString CaseBoardViewModel::wornEmoji() const {
    if (!registry_) return {};
    const PlayerProgress& progress = registry_->progress().value();
    const int stars = progress.totalStars();
    const Cosmetic hat = Cosmetics::equippedOrDefault(CosmeticSlot::hat, progress.equipped, stars);
    const Cosmetic glass =
        Cosmetics::equippedOrDefault(CosmeticSlot::glass, progress.equipped, stars);
    return qt(std::string(hat.emoji) + std::string(glass.emoji));
}

QString CaseBoardViewModel::statsLine() const {
    if (!registry_) return {};
    const PlayerProgress& progress = registry_->progress().value();
    return QStringLiteral("⭐ %1   🗂️ %2 solved")
        .arg(progress.totalStars())
        .arg(progress.solvedCount());
}

QString CaseBoardViewModel::statsAnnouncement() const {
    if (!registry_) return {};
    return QStringLiteral("%1 stars earned").arg(registry_->progress().value().totalStars());
}

bool CaseBoardViewModel::randomUnlocked() const {
    return registry_ && registry_->progress().value().randomModeUnlocked();
}

QString CaseBoardViewModel::randomHint() const {
    if (!registry_) return {};
    return qt(random_mystery::lockedHint(registry_->progress().value()));
}

void CaseBoardViewModel::reload() {
    if (registry_) registry_->library().reload();
}

void CaseBoardViewModel::toggleFavourite(const QString& caseId) {
    if (!registry_) return;
    try {
        registry_->progress().toggleFavourite(caseId.toStdString());
    } catch (const PreferenceWriteError&) {
        // The toggled value stays on screen and is stored with the next save that succeeds.
    }
}

QString CaseBoardViewModel::pickRandomCase() const {
    if (!registry_ || registry_->library().value().status != LibraryState::Status::ready) return {};
    std::vector<const CasePack*> packs;
    // These pointers only borrow the packs, which stay owned by the shared pointers in the
    // playable packs.
    for (const auto& pack : registry_->playablePacks().value()) packs.push_back(pack.get());
    // A fresh, unseeded generator every time: the pick is not meant to repeat.
    std::random_device entropy;
    // Two 32-bit draws fill the halves of a 64-bit seed: draws of 1 and 2 give 4294967298. The
    // first is widened before the shift, because shifting a 32-bit value by 32 is undefined.
    SeededRandom fresh((std::uint64_t{entropy()} << 32) | entropy());
    const auto choice = random_mystery::pick(
        random_mystery::pool(packs, registry_->progress().value()), fresh);
    return choice ? qt(choice->mysteryCase->caseId) : QString();
}

}  // namespace snoopwick
