/*
 * Builds the library in a background task, publishes it as a LibraryState, and derives the list of
 * playable packs from it. Both build and reload go through start, whose task runs buildLibrary and
 * whose completion replaces the state, tells the built-in listener, then the watchers, then the
 * caller. PlayablePacks watches the controller and refills its list on each such notice. Libraries
 * are shared as const, so holders of an old one keep it intact after a reload.
 */
#include "data/library_controller.h"

#include <exception>

#include "support/paths.h"

namespace snoopwick {

LibraryController::LibraryController(const ContentRepository& repository,
                                     InstalledPackSource* installer, TaskRunner& tasks,
                                     BuiltInPackListener onBuiltInLoaded)
    : repository_(repository),
      installer_(installer),
      tasks_(tasks),
      onBuiltInLoaded_(std::move(onBuiltInLoaded)) {}

LibraryController::~LibraryController() { *alive_ = false; }

Library LibraryController::buildLibrary(const ContentRepository& repository,
                                        InstalledPackSource* installer) {
    Library library;
    library.builtIn = repository.loadBundled();
    if (!installer) return library;
    // Recovery must come before the index is read, so that the records describe the repaired
    // folder. An exception from either call fails the whole build, whereas a single pack that does
    // not load is merely skipped.
    installer->recover();
    for (const InstalledPackRecord& record : installer->installed()) {
        const auto folder = installer->packsRoot() / paths::fromUtf8(record.directory);
        if (auto pack = repository.loadInstalled(record, folder)) {
            library.installed.push_back(std::move(*pack));
        }
    }
    return library;
}

void LibraryController::build() {
    // A reload that came first also sets started_, so a later build() does nothing.
    if (started_) return;
    start({});
}

void LibraryController::reload(std::function<void()> done) { start(std::move(done)); }

void LibraryController::start(std::function<void()> done) {
    started_ = true;
    struct Outcome {
        std::shared_ptr<const Library> library;
        std::string error;
    };
    auto outcome = std::make_shared<Outcome>();
    // The task captures the repository and installer but not this, so the controller may go away
    // while it runs; those two must outlive it. Exceptions are turned into text in outcome, which
    // the completion reads afterwards.
    tasks_.runInBackground(
        [outcome, &repository = repository_, installer = installer_] {
            try {
                outcome->library = std::make_shared<const Library>(buildLibrary(repository, installer));
            } catch (const std::exception& error) {
                outcome->error = error.what();
            } catch (...) {
                outcome->error = "The library could not be loaded.";
            }
        },
        [this, alive = std::weak_ptr<bool>(alive_), outcome, done = std::move(done)] {
            const auto token = alive.lock();
            if (!token || !*token) return;
            if (outcome->library) {
                state_ = {LibraryState::Status::ready, outcome->library, {}};
                // The pointer aims at builtIn but shares ownership of the whole Library, so a
                // listener that keeps it keeps the library alive.
                if (onBuiltInLoaded_)
                    onBuiltInLoaded_(std::shared_ptr<const CasePack>(outcome->library,
                                                                     &outcome->library->builtIn));
            } else {
                state_ = {LibraryState::Status::failed, nullptr, outcome->error};
            }
            notifier_.notify();
            if (done) done();
        });
}

PlayablePacks::PlayablePacks(LibraryController& library)
    : library_(library), subscription_(library.watch([this] { recompute(); })) {
    // The library may be ready before this object subscribes, and no notice would then come, so
    // the list is filled once here.
    recompute();
}

void PlayablePacks::recompute() {
    packs_.clear();
    const LibraryState& state = library_.value();
    if (state.status == LibraryState::Status::ready) {
        for (const CasePack* pack : state.library->packs()) {
            packs_.emplace_back(state.library, pack);
        }
    }
    notifier_.notify();
}

}  // namespace snoopwick
