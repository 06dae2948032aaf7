#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "domain/models/progress.h"
#include "domain/models/settings.h"
#include "platform/clock.h"
#include "platform/preference_store.h"

namespace snoopwick {

// What a backup file restores.
struct BackupContents {
    PlayerProgress progress;
    GameSettings settings;
};

// Keeps the progress, the settings and the onboarded flag in the preference store, and turns
// them into a backup file and back. Store writes throw PreferenceWriteError.
class ProgressRepository {
public:
    static constexpr std::string_view kProgressKey = "progress_v1";
    static constexpr std::string_view kSettingsKey = "settings_v1";
    static constexpr std::string_view kCorruptProgressKey = "progress_v1_corrupt";
    static constexpr std::string_view kOnboardedKey = "onboarded";

    ProgressRepository(PreferenceStore& store, const Clock& clock);

    // The stored progress; the empty progress when there is none or it cannot be read. An
    // unreadable text is copied to the corrupt key and stays under the progress key.
    PlayerProgress loadProgress();
    // The stored settings; the defaults when there are none or they cannot be read.
    GameSettings loadSettings() const;

    void saveProgress(const PlayerProgress& progress);
    void saveSettings(const GameSettings& settings);
    // Removes the stored progress only: settings, the onboarded flag and the corrupt copy stay.
    void resetProgress();

    bool onboarded() const;
    void setOnboarded();

    // The backup file's text, stamped with the current time.
    std::string exportBackup(const PlayerProgress& progress, const GameSettings& settings) const;
    // Throws BackupFormatException for a text that is not a backup, and UnreadableDataException
    // for a backup whose progress cannot be read. Stores nothing.
    static BackupContents parseBackup(std::string_view text);

private:
    void _setAside(const std::string& unreadable);
    void _keepUnreadableBeforeOverwrite();

    PreferenceStore& store_;
    const Clock& clock_;
    // An unreadable progress text whose copy to the corrupt key failed: it must reach that key
    // before anything replaces or removes the progress key, or it would be lost.
    std::optional<std::string> unsavedCorruptCopy_;
};

}  // namespace snoopwick
