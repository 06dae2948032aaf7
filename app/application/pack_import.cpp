/*
 * Brings a pack in from a chosen file or from the catalogue and puts the outcome into words for
 * the grown-up. A chosen file passes the name rule, is read in the background and goes to
 * PackActions; a download hands its bytes to the same import. Callbacks that touch the screen are
 * wrapped in its lifetime guard, so a late dialog answer or a finished task cannot reach a closed
 * screen. The import path reports through `finished`, the download path through toasts.
 */
#include "application/pack_import.h"

#include <memory>

#include "data/packs/pack_install_exception.h"
#include "data/packs/pack_validation_exception.h"
#include "support/paths.h"
#include "support/text.h"

namespace snoopwick {
namespace {

// Starts with a blank because it is appended to a rejection's sentence.
constexpr const char* kUnchanged = " Your installed packs were not changed.";
constexpr const char* kNotAdded =
    "The pack could not be added. Your installed packs were not changed.";

const FileDialogs::FileType kPackFiles{"Investigation Packs", "zip"};

// The file's bytes, or the failure to read them.
struct FileRead {
    std::string bytes;
    bool failed = false;
};

}  // namespace

ImportResult importResultOf(const PackActions::Result& result) {
    if (!result.error) return {result.text, false};
    try {
        std::rethrow_exception(result.error);
    } catch (const PackValidationException& rejection) {
        // A rejection describes only what is wrong with the file, so the promise is added here; an
        // install refusal is shown exactly as it was thrown.
        return {rejection.message() + kUnchanged, true};
    } catch (const PackInstallException& refusal) {
        return {refusal.message(), true};
    } catch (...) {
        return {kNotAdded, true};
    }
}

bool isPackFileName(const std::filesystem::path& file) {
    // Lower-cases only the last path component, so "Harbour.ZIP" passes as "harbour.zip", while
    // "packs.zip/notes.txt" fails on "notes.txt".
    const std::string name = text::asciiLower(paths::toUtf8(file.filename()));
    return name.ends_with(".zip");
}

PackImport::PackImport(FileDialogs& dialogs, FileSystem& files, TaskRunner& tasks,
                       PackActions& actions, const Lifetime& screen)
    : dialogs_(dialogs), files_(files), tasks_(tasks), actions_(actions), screen_(screen) {}

void PackImport::start(Finished finished) {
    dialogs_.chooseFileToOpen(
        kPackFiles, screen_.guard([this, finished](std::optional<std::filesystem::path> file) {
            if (!file) {
                // An empty optional tells the caller that the dialog was cancelled, which is
                // neither a success nor an error to show.
                finished(std::nullopt);
            } else if (!isPackFileName(*file)) {
                // Not read and not logged: the grown-up picked the wrong kind of file.
                finished(ImportResult{
                    std::string(messageOf(PackRejection::notZip)) + kUnchanged, true});
            } else {
                importFile(*file, finished);
            }
        }));
}

// A pack may be hundreds of megabytes: the read, like the checks after it, stays off the UI thread.
void PackImport::importFile(const std::filesystem::path& file, Finished finished) {
    // Shared by the background read and the completion; the completion looks at it only after the
    // read has ended, so it needs no lock.
    auto read = std::make_shared<FileRead>();
    tasks_.runInBackground(
        [read, file, &files = files_] {
            try {
                read->bytes = files.readFile(file);
            } catch (...) {
                read->failed = true;
            }
        },
        screen_.guard([this, read, finished] {
            if (read->failed) {
                // Stops before PackActions is called, so an unreadable file is never validated and
                // causes no reload.
                finished(ImportResult{kNotAdded, true});
                return;
            }
            // The bytes are moved on, as a pack can be very large and nothing reads them here
            // again. The second guard is needed because the screen can also close during the
            // install.
            actions_.importArchive(std::move(read->bytes),
                                   screen_.guard([finished](const PackActions::Result& result) {
                                       finished(importResultOf(result));
                                   }));
        }));
}

void downloadPack(const std::string& packId, const ContentApiClient& catalogue,
                  PackActions& actions, GrownUpScreen& screen, const Lifetime& lifetime) {
    std::string archive;
    try {
        archive = catalogue.download(packId);
    } catch (const ContentApiException& failure) {
        screen.showToast(failure.message(), true);
        // Without an archive there is nothing to import, so a failed fetch changes neither the
        // packs nor the library.
        return;
    }
    actions.importArchive(std::move(archive), lifetime.guard([&screen](const PackActions::Result& result) {
        if (!result.error) {
            screen.showToast(result.text);
            return;
        }
        // Rethrowing is the way to get back the type behind an exception_ptr; the type decides
        // whether there is a sentence to show.
        try {
            std::rethrow_exception(result.error);
        } catch (const PackValidationException& rejection) {
            screen.showToast(rejection.message(), true);
        } catch (const PackInstallException& refusal) {
            screen.showToast(refusal.message(), true);
        } catch (...) {
            // Nothing the grown-up could act on.
        }
    }));
}

}  // namespace snoopwick
