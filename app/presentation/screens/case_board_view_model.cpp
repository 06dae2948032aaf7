#include "screens/case_board_view_model.h"

#include <algorithm>
#include <random>

#include "domain/cosmetics.h"
#include "domain/random_mystery.h"
#include "platform/preference_store.h"
#include "widgets/pack_image_view_model.h"

namespace snoopwick {

namespace {

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

QVariantMap caseCard(const CasePack& pack, const MysteryCase& mysteryCase) {
    const std::string* picture = findIn(pack.backgrounds, mysteryCase.caseId);
    return {{QStringLiteral("caseId"), qt(mysteryCase.caseId)},
            {QStringLiteral("number"), mysteryCase.number},
            {QStringLiteral("title"), qt(mysteryCase.title)},
            {QStringLiteral("location"), qt(mysteryCase.location)},
            {QStringLiteral("rewardStars"), mysteryCase.stars},
            {QStringLiteral("picture"), picture ? qt(*picture) : QString()}};
}

}  // namespace

void CaseBoardViewModel::attach(Providers& registry) {
    registry_ = &registry;
    // The playable packs follow the library; listening to both keeps the board right whichever
    // of the two hears of a new library first.
    librarySubscription_ = registry.library().watch([this] { rebuildSections(); });
    packsSubscription_ = registry.playablePacks().watch([this] { rebuildSections(); });
    progressSubscription_ = registry.progress().watch([this] { rebuildStates(); });
    rebuildSections();
}

QString CaseBoardViewModel::status() const {
    if (!registry_) return QStringLiteral("loading");
    switch (registry_->library().value().status) {
        case LibraryState::Status::ready:
            return QStringLiteral("ready");
        case LibraryState::Status::failed:
            return QStringLiteral("failed");
        case LibraryState::Status::loading:
            break;
    }
    return QStringLiteral("loading");
}

void CaseBoardViewModel::rebuildSections() {
    sections_.clear();
    for (const auto& pack : registry_->playablePacks().value()) {
        QVariantList cases;
        for (const MysteryCase& mysteryCase : pack->cases)
            cases.push_back(caseCard(*pack, mysteryCase));
        sections_.push_back(QVariantMap{{QStringLiteral("packId"), qt(pack->manifest.packId)},
                                        {QStringLiteral("title"), qt(pack->manifest.title)},
                                        {QStringLiteral("pack"), QVariant::fromValue(pack)},
                                        {QStringLiteral("cases"), cases}});
    }
    // The new cases' states first, so that no card is ever shown without them.
    rebuildStates();
    emit libraryChanged();
}

void CaseBoardViewModel::rebuildStates() {
    const PlayerProgress& progress = registry_->progress().value();
    caseStates_.clear();
    packStates_.clear();
    for (const auto& pack : registry_->playablePacks().value()) {
        int solved = 0;
        for (const MysteryCase& mysteryCase : pack->cases) {
            const CaseRecord* record = progress.cases.find(mysteryCase.caseId);
            const bool isSolved = progress.isSolved(mysteryCase.caseId);
            solved += isSolved ? 1 : 0;
            caseStates_.insert(
                qt(mysteryCase.caseId),
                QVariantMap{
                    {QStringLiteral("solved"), isSolved},
                    {QStringLiteral("favourite"), progress.favourites.contains(mysteryCase.caseId)},
                    {QStringLiteral("bestStars"), record ? record->bestStars : 0}});
        }
        const std::string& packId = pack->manifest.packId;
        const bool badgeEarned = std::find(progress.badges.begin(), progress.badges.end(),
                                           packId) != progress.badges.end();
        packStates_.insert(
            qt(packId),
            QVariantMap{{QStringLiteral("badgeEarned"), badgeEarned},
                        {QStringLiteral("solvedLine"),
                         QStringLiteral("%1 / %2 solved").arg(solved).arg(pack->cases.size())}});
    }
    emit progressChanged();
}

QString CaseBoardViewModel::title() const {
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
    for (const auto& pack : registry_->playablePacks().value()) packs.push_back(pack.get());
    // A fresh, unseeded generator every time: the pick is not meant to repeat.
    std::random_device entropy;
    SeededRandom fresh((std::uint64_t{entropy()} << 32) | entropy());
    const auto choice = random_mystery::pick(
        random_mystery::pool(packs, registry_->progress().value()), fresh);
    return choice ? qt(choice->mysteryCase->caseId) : QString();
}

bool CaseBoardViewModel::reduceMotion() const {
    return registry_ && registry_->settings().value().reduceMotion;
}

}  // namespace snoopwick
