#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/content_repository.h"
#include "data/packs/installed_pack_source.h"
#include "platform/task_runner.h"
#include "support/notifier.h"

namespace snoopwick {

// The library entry's value: loading until the first build ends, then ready or failed.
struct LibraryState {
    enum class Status { loading, ready, failed };
    Status status = Status::loading;
    std::shared_ptr<const Library> library;  // set when ready
    std::string error;                       // the failure's text when failed
};

// Builds the library off the UI thread and replaces its value when a build ends.
class LibraryController {
public:
    using BuiltInPackListener = std::function<void(std::shared_ptr<const CasePack>)>;

    // `installer` is null when the game has no packs folder. `onBuiltInLoaded` hears of the
    // built-in pack at every build (the audio service takes its cues as the fallback).
    LibraryController(const ContentRepository& repository, InstalledPackSource* installer,
                      TaskRunner& tasks, BuiltInPackListener onBuiltInLoaded = {});
    ~LibraryController();

    const LibraryState& value() const { return state_; }
    [[nodiscard]] Notifier::Subscription watch(Notifier::Listener listener) {
        return notifier_.listen(std::move(listener));
    }

    // The first build; the registry starts it when the entry is first asked for.
    void build();
    // Builds again; the old value stays until the new one (or the failure) replaces it.
    void reload(std::function<void()> done = {});

    // The whole build, synchronously: built-in pack, recovery, every indexed pack that loads.
    static Library buildLibrary(const ContentRepository& repository, InstalledPackSource* installer);

private:
    void start(std::function<void()> done);

    const ContentRepository& repository_;
    InstalledPackSource* installer_;
    TaskRunner& tasks_;
    BuiltInPackListener onBuiltInLoaded_;
    LibraryState state_;
    Notifier notifier_;
    bool started_ = false;
    // Results that arrive after the controller is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The packs that the case board offers: none until the library is ready, then the built-in pack
// followed by the installed packs. Recomputed whenever the library's value changes.
class PlayablePacks {
public:
    explicit PlayablePacks(LibraryController& library);

    const std::vector<std::shared_ptr<const CasePack>>& value() const { return packs_; }
    [[nodiscard]] Notifier::Subscription watch(Notifier::Listener listener) {
        return notifier_.listen(std::move(listener));
    }

private:
    void recompute();

    LibraryController& library_;
    std::vector<std::shared_ptr<const CasePack>> packs_;
    Notifier notifier_;
    Notifier::Subscription subscription_;
};

}  // namespace snoopwick
