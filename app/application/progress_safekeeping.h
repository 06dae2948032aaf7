#pragma once

#include <string>

#include "application/grown_up_screen.h"
#include "application/progress_controller.h"
#include "application/settings_controller.h"
#include "data/progress_repository.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/task_runner.h"
#include "support/lifetime.h"
#include "support/local_time.h"

namespace snoopwick {

// The name offered for a backup saved on that local day: "snoopwick-backup-2024-06-01.json".
std::string backupFileName(LocalTime now);

// "Restore this backup?", counting the backup's solved cases and stars.
Question restoreQuestion(const PlayerProgress& backup);
Question resetQuestion();

// Backup, restore and reset of the player's progress, as the parent area offers them. Nothing is
// stored before the grown-up has confirmed, and a failed backup leaves no file. Belongs to one
// screen: after every dialog, read and write it checks that the screen's lifetime lasts before
// it asks or tells anything.
class ProgressSafekeeping {
public:
    struct Services {
        ProgressRepository& repository;
        ProgressController& progress;
        SettingsController& settings;
        FileDialogs& dialogs;
        FileSystem& files;
        TaskRunner& tasks;
        const Clock& clock;
    };

    ProgressSafekeeping(Services services, GrownUpScreen& screen, const Lifetime& lifetime);

    void saveBackup();
    void restoreBackup();
    void resetProgress();

private:
    void confirmRestore(const BackupContents& backup);

    Services services_;
    GrownUpScreen& screen_;
    const Lifetime& lifetime_;
};

}  // namespace snoopwick
