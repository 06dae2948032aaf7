/*
 * Moves progress and settings between objects and JSON text, under separate keys of the store and
 * together in a backup text. Loading never reports unreadable text to the caller but falls back to
 * defaults. For progress, that fallback would let the next save replace the only copy of the old
 * text, so loading first sets it aside, and saving and resetting first finish a copy that failed.
 * Parsing a backup is stricter: bad progress throws, and only bad settings fall back.
 */
#include "data/progress_repository.h"

#include <cstdio>

#include "data/backup_format_exception.h"
#include "domain/models/progress_json.h"
#include "domain/models/unreadable_data_exception.h"
#include "support/json.h"

namespace snoopwick {
namespace {

constexpr const char* kBackupKind = "snoopwick-backup";

// ISO 8601 in UTC with milliseconds, and the microseconds too when they are not zero.
std::string utcTimestamp(Clock::TimePoint time) {
    using namespace std::chrono;
    // Rounding down rather than toward zero keeps the time of day from going negative for a moment
    // before 1970.
    const auto micros = floor<microseconds>(time);
    const auto day = floor<days>(micros);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> clock{micros - day};
    const long long fraction = clock.subseconds().count();
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%03lld",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()), fraction / 1000);
    std::string text = stamp;
    // A fraction of 123456 microseconds has given ".123" so far and gets "456" appended; 123000
    // stays ".123".
    if (fraction % 1000 != 0) {
        std::snprintf(stamp, sizeof stamp, "%03lld", fraction % 1000);
        text += stamp;
    }
    return text + "Z";
}

}  // namespace

ProgressRepository::ProgressRepository(PreferenceStore& store, const Clock& clock)
    : store_(store), clock_(clock) {}

PlayerProgress ProgressRepository::loadProgress() {
    const auto text = store_.getString(kProgressKey);
    if (!text) return {};
    try {
        // Text that is not JSON falls through, and JSON that cannot be read as progress throws
        // into the empty handler; both end at the set-aside step below.
        if (const auto json = tryDecodeJson(*text)) return ProgressJson::read(*json);
    } catch (const UnreadableDataException&) {
    }
    _setAside(*text);
    return {};
}

GameSettings ProgressRepository::loadSettings() const {
    const auto text = store_.getString(kSettingsKey);
    if (!text) return {};
    const auto json = tryDecodeJson(*text);
    // Unlike progress, unreadable settings are not copied anywhere; their text stays under its key
    // until the next save.
    if (!json || !json->is_object()) return {};
    try {
        return GameSettings::fromJson(*json);
    } catch (const UnreadableDataException&) {
        return {};
    }
}

void ProgressRepository::saveProgress(const PlayerProgress& progress) {
    // Must come before the write below: if the pending copy fails again, the exception leaves here
    // and the old text is still under the progress key.
    _keepUnreadableBeforeOverwrite();
    store_.setString(kProgressKey, encodeJson(ProgressJson::write(progress)));
}

void ProgressRepository::saveSettings(const GameSettings& settings) {
    store_.setString(kSettingsKey, encodeJson(settings.toJson()));
}

void ProgressRepository::resetProgress() {
    // The same order matters for removal, which would otherwise destroy the last stored copy.
    _keepUnreadableBeforeOverwrite();
    store_.remove(kProgressKey);
}

bool ProgressRepository::onboarded() const {
    return store_.getBool(kOnboardedKey).value_or(false);
}

void ProgressRepository::setOnboarded() {
    store_.setBool(kOnboardedKey, true);
}

std::string ProgressRepository::exportBackup(const PlayerProgress& progress,
                                             const GameSettings& settings) const {
    const Json backup{{"kind", kBackupKind},
                      {"exportedAt", utcTimestamp(clock_.now())},
                      {"progress", ProgressJson::write(progress)},
                      {"settings", settings.toJson()}};
    return encodeJson(backup, 2);
}

BackupContents ProgressRepository::parseBackup(std::string_view text) {
    const auto json = tryDecodeJson(text);
    if (!json || !json->is_object()) throw BackupFormatException();
    const auto kind = json->find("kind");
    const auto progress = json->find("progress");
    // The end checks come first because the iterators may be dereferenced only when the keys
    // exist.
    if (kind == json->end() || *kind != Json(kBackupKind) || progress == json->end() ||
        !progress->is_object()) {
        throw BackupFormatException();
    }
    // Starts with default settings, which remain when the backup has none, when they are not an
    // object or when reading them throws. An exception from reading the progress goes to the
    // caller.
    BackupContents contents{ProgressJson::read(*progress), GameSettings{}};
    if (const auto settings = json->find("settings");
        settings != json->end() && settings->is_object()) {
        try {
            contents.settings = GameSettings::fromJson(*settings);
        } catch (const UnreadableDataException&) {
            // Settings are cheap to set again; the progress is what the grown-up came for.
        }
    }
    return contents;
}

// The copy is not waited for: a failure is remembered and retried before the next overwrite.
void ProgressRepository::_setAside(const std::string& unreadable) {
    try {
        // A failed write is swallowed so that loading still returns; the text then waits in memory
        // for the next save or reset.
        store_.setString(kCorruptProgressKey, unreadable);
        unsavedCorruptCopy_.reset();
    } catch (const PreferenceWriteError&) {
        unsavedCorruptCopy_ = unreadable;
    }
}

void ProgressRepository::_keepUnreadableBeforeOverwrite() {
    if (!unsavedCorruptCopy_) return;
    store_.setString(kCorruptProgressKey, *unsavedCorruptCopy_);
    // Reached only after the write succeeded, so a failure keeps the copy for another attempt.
    unsavedCorruptCopy_.reset();
}

}  // namespace snoopwick
