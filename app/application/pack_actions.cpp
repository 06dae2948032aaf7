/*
 * Runs an import or a removal as background work followed by a completion step that reloads the
 * library and reports. The two steps share one heap-allocated Result: the work leaves its text or
 * its exception there, and the completion hands it to `done`, so an exception crosses threads as
 * data instead of escaping the task. The completions capture `this`, so a PackActions must outlive
 * the tasks it starts.
 */
#include "application/pack_actions.h"

#include <memory>

#include "data/library_controller.h"
#include "data/packs/pack_install_exception.h"
#include "data/packs/pack_installer.h"
#include "data/packs/pack_validation_exception.h"

namespace snoopwick {
namespace {

std::string rejectionLogLine(const PackValidationException& rejection) {
    std::string line = "Rejected a pack file: " + rejection.message();
    if (rejection.detail()) line += " (" + *rejection.detail() + ")";
    return line;
}

}  // namespace

PackActions::PackActions(PackInstaller* installer, LibraryController& library, TaskRunner& tasks,
                         PackValidator validator, LetGoOfPackFiles letGoOfPackFiles)
    : installer_(installer),
      library_(library),
      tasks_(tasks),
      validator_(std::move(validator)),
      letGoOfPackFiles_(std::move(letGoOfPackFiles)) {}

void PackActions::importArchive(std::string archive, Done done) {
    if (!installer_) {
        done({{},
              std::make_exception_ptr(
                  PackInstallException("Packs are not supported on this device."))});
        return;
    }
    // Must come before the task is queued: once the work runs, the installer may already be
    // changing files.
    if (letGoOfPackFiles_) letGoOfPackFiles_();
    auto result = std::make_shared<Result>();
    // The work captures the installer pointer and its own copy of the validator, so it does not
    // reach into this object from the background.
    tasks_.runInBackground(
        [result, installer = installer_, validator = validator_,
         archive = std::move(archive)]() mutable {
            try {
                ValidatedPack pack;
                try {
                    // The pack shares the archive's bytes rather than copying them.
                    pack = validator.validate(std::move(archive));
                } catch (const PackValidationException& rejection) {
                    try {
                        installer->log(rejectionLogLine(rejection), false);
                    } catch (const std::exception&) {
                        // The rejection is what the grown-up must hear about, not the log.
                    }
                    // Passes the rejection on to the outer handler, which stores it in the result;
                    // swallowing it here would let an unvalidated pack go on to the install.
                    throw;
                }
                const InstallOutcome outcome = installer->install(pack);
                result->text = pack.manifest.title + " " +
                               (outcome == InstallOutcome::upgraded ? "updated" : "installed") +
                               " \u2014 " + std::to_string(pack.cases.size()) + " cases.";
            } catch (...) {
                result->error = std::current_exception();
            }
        },
        [this, result, done = std::move(done)] {
            // A failed import reports at once without a reload; `done` otherwise waits until the
            // reload has finished, so its caller finds the library up to date.
            if (result->error) {
                done(*result);
                return;
            }
            library_.reload([result, done] { done(*result); });
        });
}

void PackActions::remove(const std::string& packId, Done done) {
    if (letGoOfPackFiles_) letGoOfPackFiles_();
    auto result = std::make_shared<Result>();
    tasks_.runInBackground(
        [result, installer = installer_, packId] {
            try {
                if (installer) installer->remove(packId);
            } catch (...) {
                result->error = std::current_exception();
            }
        },
        [this, result, done = std::move(done)] {
            // Unlike an import, this reloads even after an error, as a removal that failed
            // part-way may still have changed what is installed.
            library_.reload([result, done] { done(*result); });
        });
}

}  // namespace snoopwick
