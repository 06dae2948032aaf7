/*
 * Saves progress and settings to a backup file, restores them from one and resets the progress,
 * asking first where current progress would be lost. Files are read and written in the background,
 * and results travel to the completion step in a shared object. A restore goes from the open
 * dialog through reading and parsing to a question, and only a confirmed answer changes anything.
 * Screen callbacks are guarded by the lifetime; the writing of a chosen backup is deliberately
 * not, so it captures the services it needs instead of `this`.
 */
#include "application/progress_safekeeping.h"

#include <memory>
#include <optional>

#include "data/backup_format_exception.h"
#include "support/text.h"

namespace snoopwick {
namespace {

const FileDialogs::FileType kBackupFiles{"Snoopwick backups", "json"};

constexpr const char* kNotSaved = "The backup could not be saved. Nothing was changed.";
constexpr const char* kNotRead = "That file could not be read. Nothing was changed.";

// A backup file as read from disk: its contents, or the sentence that says why not.
struct BackupRead {
    // Empty when the read failed, and only then does `failure` hold a sentence.
    std::optional<BackupContents> contents;
    std::string failure;
};

BackupRead readBackup(const FileSystem& files, const FileDialogs::Path& file) {
    try {
        const std::string bytes = files.readFile(file);
        // Checked before parsing, so a binary file picked by mistake gets the plain "could not be
        // read" sentence.
        if (!text::isValidUtf8(bytes)) return {std::nullopt, kNotRead};
        return {ProgressRepository::parseBackup(bytes), {}};
    } catch (const BackupFormatException& notABackup) {
        // The parser's own sentence goes to the grown-up as it stands, so the text of a
        // BackupFormatException must be fit to show.
        return {std::nullopt, notABackup.what()};
    } catch (...) {
        return {std::nullopt, kNotRead};
    }
}

// Writes beside the target first, so that a failed write leaves no half backup and keeps a file
// that was there before.
void writeBackup(FileSystem& files, const FileDialogs::Path& file, const std::string& text) {
    // The suffix is added to the whole name, so "stars.json" is first written as "stars.json.part"
    // in the same folder, and the rename does not have to move it elsewhere.
    FileDialogs::Path partial = file;
    partial += ".part";
    try {
        files.writeFile(partial, text);
        files.rename(partial, file);
    } catch (...) {
        try {
            // The write may have failed before the partial file existed, so its presence is
            // checked first.
            if (files.isFile(partial)) files.removeFile(partial);
        } catch (const FileSystemError&) {
            // The write's own failure is the one to report.
        }
        // The inner handler has ended by now, so this rethrows the failure of the write or the
        // rename and not one from the clean-up.
        throw;
    }
}

}  // namespace

std::string backupFileName(LocalTime now) {
    // The first ten characters are the date, giving for example
    // "snoopwick-backup-2024-06-01.json". Two backups on one day get the same suggested name.
    return "snoopwick-backup-" + toIso8601(now).substr(0, 10) + ".json";
}

Question restoreQuestion(const PlayerProgress& backup) {
    Question question;
    question.title = "Restore this backup?";
    // The counts come from the backup and not from the device, so the grown-up can see what the
    // file holds before agreeing to it.
    question.text = "It has " + std::to_string(backup.solvedCount()) + " solved cases and " +
                    std::to_string(backup.totalStars()) +
                    " stars. It will replace the progress on this device.";
    question.confirmLabel = "Restore";
    return question;
}

Question resetQuestion() {
    Question question;
    question.title = "Reset all progress?";
    question.text =
        "All stars, clues, badges and rewards on this device will be erased. This cannot be "
        "undone unless you saved a backup.";
    question.confirmLabel = "Erase progress";
    question.destructive = true;
    return question;
}

ProgressSafekeeping::ProgressSafekeeping(Services services, GrownUpScreen& screen,
                                         const Lifetime& lifetime)
    : services_(services), screen_(screen), lifetime_(lifetime) {}

void ProgressSafekeeping::saveBackup() {
    std::string text;
    std::string name;
    // The text is made before the dialog opens, so the backup holds the progress at the moment of
    // asking, and a failed export never gets as far as choosing a file.
    try {
        text = services_.repository.exportBackup(services_.progress.value(),
                                                 services_.settings.value());
        name = backupFileName(toLocalTime(services_.clock.now()));
    } catch (...) {
        screen_.showToast(kNotSaved, true);
        return;
    }
    // The file is written once chosen, even if the screen has closed by then; only the toast
    // needs the screen.
    auto tell = lifetime_.guard([&screen = screen_](bool saved) {
        screen.showToast(saved ? "Backup saved." : kNotSaved, !saved);
    });
    services_.dialogs.chooseFileToSave(
        name, kBackupFiles,
        [&files = services_.files, &tasks = services_.tasks, text = std::move(text),
         tell](std::optional<FileDialogs::Path> file) {
            // Leaving the save dialog is not an error, so no toast appears.
            if (!file) return;
            // Becomes true only after the write and the rename have both succeeded; any exception
            // leaves it false, and the completion then shows the error toast.
            auto saved = std::make_shared<bool>(false);
            tasks.runInBackground(
                [&files, file = *file, text, saved] {
                    try {
                        writeBackup(files, file, text);
                        *saved = true;
                    } catch (...) {
                    }
                },
                [tell, saved]() mutable { tell(*saved); });
        });
}

void ProgressSafekeeping::restoreBackup() {
    services_.dialogs.chooseFileToOpen(
        kBackupFiles, lifetime_.guard([this](std::optional<FileDialogs::Path> file) {
            if (!file) return;
            // Outlives this callback, which returns before the read has run; both the background
            // step and the completion hold it.
            auto read = std::make_shared<BackupRead>();
            services_.tasks.runInBackground(
                [read, &files = services_.files, file = *file] { *read = readBackup(files, file); },
                lifetime_.guard([this, read] {
                    // The screen can close while the file is being read, so this step has a guard
                    // of its own besides the one on the dialog.
                    if (read->contents) {
                        confirmRestore(*read->contents);
                    } else {
                        screen_.showToast(read->failure, true);
                    }
                }));
        }));
}

void ProgressSafekeeping::confirmRestore(const BackupContents& backup) {
    // The backup is captured by value, because the caller's copy can be gone by the time the
    // question is answered.
    screen_.ask(restoreQuestion(backup.progress),
                lifetime_.guard([this, backup](Answer answer) {
                    if (!answer.confirmed) return;
                    try {
                        // Progress goes first. If storing it throws, the settings are not touched,
                        // though the restored progress is already the current value, as
                        // ProgressController publishes before it writes.
                        services_.progress.restore(backup.progress);
                        services_.settings.update(backup.settings);
                    } catch (const PreferenceWriteError&) {
                        screen_.showToast(
                            "The restored progress could not be stored on this device.", true);
                        // Keeps the success toast from following the error toast.
                        return;
                    }
                    screen_.showToast("Backup restored.");
                }));
}

void ProgressSafekeeping::resetProgress() {
    screen_.ask(resetQuestion(), lifetime_.guard([this](Answer answer) {
                    if (!answer.confirmed) return;
                    try {
                        // The controller erases the store before it clears its own value, so when
                        // this throws the progress on screen is still the old one.
                        services_.progress.reset();
                    } catch (const PreferenceWriteError&) {
                        screen_.showToast("Progress could not be reset. Nothing was erased.",
                                          true);
                        return;
                    }
                    screen_.showToast("Progress reset.");
                }));
}

}  // namespace snoopwick
