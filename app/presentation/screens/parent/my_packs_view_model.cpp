/*
 * Fills the cards and the install log of the packs tab. attach() sets up the removal and the
 * watches, then fills the cards and starts the first reading of the log. From then on a change of
 * playable packs or of progress rebuilds the cards in full, while the log is read again only after
 * a removal. The library watch only announces ready and hasAddOnPacks, which are computed on
 * reading.
 */
#include "screens/parent/my_packs_view_model.h"

#include "application/packs_overview.h"

namespace snoopwick {

MyPacksViewModel::MyPacksViewModel(QObject* parent)
    : GrownUpViewModel(parent),
      packs_({{"packId", [](const PackCardRow& card) { return QVariant(card.packId); }},
              {"title", [](const PackCardRow& card) { return QVariant(card.title); }},
              {"pack", [](const PackCardRow& card) { return QVariant::fromValue(card.pack); }},
              {"coverPath", [](const PackCardRow& card) { return QVariant(card.coverPath); }},
              {"details", [](const PackCardRow& card) { return QVariant(card.details); }},
              {"solved", [](const PackCardRow& card) { return QVariant(card.solved); }},
              {"status", [](const PackCardRow& card) { return QVariant(card.status); }},
              {"removable", [](const PackCardRow& card) { return QVariant(card.removable); }}},
             [this](const PackCardRow& card, int) { return cardKey(card.packId); }),
      // The log is read whole each time: its lines are told apart by their place.
      log_({{"ok", [](const InstallLogLine& line) { return QVariant(line.ok); }},
            {"message", [](const InstallLogLine& line) { return QVariant(line.message); }},
            {"time", [](const InstallLogLine& line) { return QVariant(line.time); }}},
           [](const InstallLogLine&, int index) { return index; }) {}

MyPacksViewModel::~MyPacksViewModel() = default;

void MyPacksViewModel::attach(Providers& registry) {
    registry_ = &registry;
    removal_ = std::make_unique<PackRemoval>(registry.progress(), registry.packActions(), *this,
                                             lifetime());
    libraryWatch_ = registry.library().watch([this] { emit libraryChanged(); });
    packsWatch_ = registry.playablePacks().watch([this] { showCards(); });
    progressWatch_ = registry.progress().watch([this] { showCards(); });
    showCards();
    readLog();
}

bool MyPacksViewModel::ready() const {
    return registry_ && registry_->library().value().status == LibraryState::Status::ready;
}

// ready() has to be asked first: the library pointer is followed only in the ready state.
bool MyPacksViewModel::hasAddOnPacks() const {
    return ready() && !registry_->library().value().library->installed.empty();
}

// The key is the number of packs seen before: the first pack gets 0, the second 1, and asking for
// the first again gives 0, since try_emplace leaves an existing entry alone. Entries must not be
// erased, as a smaller map would hand out a number already in use.
int MyPacksViewModel::cardKey(const QString& packId) {
    return cardKeys_.try_emplace(packId, static_cast<int>(cardKeys_.size())).first->second;
}

void MyPacksViewModel::showCards() {
    const PlayerProgress& progress = registry_->progress().value();
    std::vector<PackCardRow> cards;
    for (const auto& pack : registry_->playablePacks().value()) {
        const PackCardText text = packCardText(*pack, progress);
        cards.push_back({QString::fromStdString(pack->manifest.packId),
                         QString::fromStdString(pack->manifest.title), pack,
                         QString::fromStdString(pack->manifest.coverImage),
                         QString::fromStdString(text.details), QString::fromStdString(text.solved),
                         QString::fromStdString(text.status), text.removable});
    }
    packs_.setRows(std::move(cards));
}

// On the worker, after any install or removal that is still running, which also write the log.
void MyPacksViewModel::readLog() {
    PackInstaller* installer = registry_->packInstaller();
    // Without an installer there is no log to read, and the model stays empty.
    if (!installer) return;
    // Both closures share this vector: the worker fills it, then the guarded callback reads it.
    // The worker's closure does not capture this object, so it uses nothing of a screen that has
    // gone.
    auto entries = std::make_shared<std::vector<InstallLogEntry>>();
    registry_->tasks().runInBackground(
        [installer, entries] { *entries = installer->readLog(); },
        lifetime().guard([this, entries] {
            std::vector<InstallLogLine> lines;
            for (const InstallLogRow& row : installLogRows(*entries)) {
                lines.push_back({row.ok, QString::fromStdString(row.message),
                                 QString::fromStdString(row.time)});
            }
            log_.setRows(std::move(lines));
            emit logChanged();
        }));
}

void MyPacksViewModel::removePack(const QString& packId) {
    for (const auto& pack : registry_->playablePacks().value()) {
        // Only an installed pack with this id is removed; one of another origin is passed over,
        // and an unknown id does nothing.
        if (pack->origin != PackOrigin::installed ||
            pack->manifest.packId != packId.toStdString())
            continue;
        // The log is read again when the removal calls back; the cards follow through their own
        // watches.
        removal_->start(*pack, [this] { readLog(); });
        return;
    }
}

}  // namespace snoopwick
