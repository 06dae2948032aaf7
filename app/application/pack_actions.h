#pragma once

#include <exception>
#include <functional>
#include <string>

#include "data/packs/pack_validator.h"
#include "platform/task_runner.h"

namespace snoopwick {

class LibraryController;
class PackInstaller;

// What the packs screen's buttons do: check and install an archive, remove a pack, and reload
// the library afterwards. The slow work runs off the UI thread; `done` runs on it.
class PackActions {
public:
    // The answer for the grown-up on success, or the failure (PackValidationException,
    // PackInstallException or another error) when `error` is set.
    struct Result {
        std::string text;
        std::exception_ptr error;
    };
    using Done = std::function<void(const Result&)>;

    // Runs on the UI thread before a pack's files change, so that whatever holds one open (a sound
    // that played last) lets go of it first.
    using LetGoOfPackFiles = std::function<void()>;

    // Without an installer (no packs folder) imports are refused and removals only reload.
    PackActions(PackInstaller* installer, LibraryController& library, TaskRunner& tasks,
                PackValidator validator = PackValidator::forThisBuild(),
                LetGoOfPackFiles letGoOfPackFiles = {});

    // Validates, installs and reloads the library; answers "{title} installed — {count} cases."
    // A rejected archive is written to the install log with its detail.
    void importArchive(std::string archive, Done done);
    // Removes the pack when packs are supported, then reloads the library in every case.
    void remove(const std::string& packId, Done done);

private:
    PackInstaller* installer_;
    LibraryController& library_;
    TaskRunner& tasks_;
    PackValidator validator_;
    LetGoOfPackFiles letGoOfPackFiles_;
};

}  // namespace snoopwick
