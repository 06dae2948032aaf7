/*
 * Keeps a folder of installed packs in step with an index file, so that an interrupted change can
 * be finished or undone later. An install writes the files to a staging folder, adds a marker
 * file, renames the folder to its final name and only then rewrites the index; a removal rewrites
 * the index first and deletes the folder afterwards. The index is thus the point where a change
 * takes effect, and recovery deletes the folders that it does not name. Index and log share one
 * way of writing and reading, through a ".tmp" file beside the target.
 */
#include "data/packs/pack_installer.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "data/packs/pack_install_exception.h"
#include "domain/models/pack_manifest.h"
#include "support/paths.h"

namespace snoopwick {
namespace {

constexpr const char* kCompleteMarker = ".complete";
constexpr std::string_view kStagingPrefix = ".staging-";

// Id and version together name the folder, so two versions of a pack can lie side by side until
// the index has switched. A pack "garden" whose version prints as 1.2.0 gets "garden_v1.2.0".
// _rebuildIndex compares against the same name, so a new format here would make it pass over
// folders already on disk.
std::string folderNameOf(const std::string& packId, const SemVer& version) {
    return packId + "_v" + version.toString();
}

// Tells staging folders apart; the times kept in records and in the log come from now_ instead.
long long microsSinceEpoch() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Compares whole path components after resolving dots, without touching the disk. Against
// /packs/a, the target /packs/a/../b becomes ../b and fails, and so does /packs/ab, which becomes
// ../ab. The folder itself becomes a single dot and fails too, as do paths with no relative form.
bool liesInside(const std::filesystem::path& target, const std::filesystem::path& folder) {
    const auto relative = target.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

// Texts from pack archives reach the log; a stray invalid UTF-8 byte must not make it unwritable.
std::string dumpJson(const Json& json) {
    return json.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

PackInstaller::PackInstaller(FileSystem& files, Path packsRoot, Clock now)
    : files_(files), root_(std::move(packsRoot)), now_(std::move(now)) {}

// The old target stays until the new text has been written under the ".tmp" name. A crash before
// the removal leaves the old file, which _readWithFallback prefers; a crash after it leaves the
// ".tmp" to be read.
void PackInstaller::_atomicWrite(const Path& target, const std::string& text) {
    Path temporary = target;
    temporary += ".tmp";
    files_.writeFile(temporary, text);
    if (files_.isFile(target)) files_.removeFile(target);
    files_.rename(temporary, target);
    // The rename changes a directory entry, so the directory is synced before a caller goes on to
    // delete a folder that the old index named.
    files_.syncDirectory(target.parent_path());
}

std::optional<std::string> PackInstaller::_readWithFallback(const Path& target) const {
    Path temporary = target;
    temporary += ".tmp";
    // A crash between removing the old file and renaming the new one leaves only the ".tmp".
    if (files_.isFile(target)) return files_.readFile(target);
    if (files_.isFile(temporary)) return files_.readFile(temporary);
    return std::nullopt;
}

// Tells three results apart: no file gives an empty index, a damaged or unreadable one sets the
// flag, and an array gives its records. Only the flag makes _currentIndex rebuild, so a first
// start without an index does not.
PackInstaller::IndexRead PackInstaller::_readIndex() const {
    IndexRead index;
    try {
        const auto text = _readWithFallback(_indexPath());
        if (!text) return index;
        const auto json = tryDecodeJson(*text);
        if (!json || !json->is_array()) {
            index.unreadable = true;
            return index;
        }
        for (const Json& element : *json) {
            // An element that is not a valid record is skipped and does not make the whole index
            // unreadable.
            if (auto record = InstalledPackRecord::tryFromJson(element))
                index.records.push_back(std::move(*record));
        }
    } catch (const FileSystemError&) {
        index.unreadable = true;
    }
    return index;
}

std::vector<InstalledPackRecord> PackInstaller::installed() {
    return _readIndex().records;
}

// Callers that go on to write or delete start from here, not from installed(), which gives an
// empty list for an unreadable index and rebuilds nothing.
std::vector<InstalledPackRecord> PackInstaller::_currentIndex() {
    IndexRead index = _readIndex();
    // Rewriting, or recovering against, an index that could not be read would drop every pack
    // that it no longer names.
    return index.unreadable ? _rebuildIndex() : std::move(index.records);
}

void PackInstaller::_writeIndex(const std::vector<InstalledPackRecord>& records) {
    Json json = Json::array();
    for (const InstalledPackRecord& record : records) json.push_back(record.toJson());
    _atomicWrite(_indexPath(), dumpJson(json));
}

InstallOutcome PackInstaller::install(const ValidatedPack& pack) {
    const PackManifest& manifest = pack.manifest;
    const std::string version = manifest.version.toString();
    if (!files_.isDirectory(root_)) files_.createDirectories(root_);

    // Stays unchanged to the end, because existing points into it and is still read after the
    // index has been rewritten.
    const std::vector<InstalledPackRecord> records = _currentIndex();
    const auto existing = std::find_if(records.begin(), records.end(), [&](const auto& record) {
        return record.packId == manifest.packId;
    });
    if (existing != records.end()) {
        const auto installedVersion = SemVer::tryParse(existing->version);
        // With 1.2.0 installed, 1.2.0 and 1.1.0 are refused and 1.3.0 goes on. A recorded version
        // that cannot be parsed blocks nothing, so an install can replace it.
        if (installedVersion && !(manifest.version > *installedVersion)) {
            const std::string refusal =
                manifest.version == *installedVersion
                    ? manifest.title + " " + version + " is already installed."
                    : "A newer " + manifest.title + " (" + existing->version +
                          ") is already installed, so the older " + version + " was not installed.";
            log(refusal, false);
            throw PackInstallException(refusal);
        }
    }

    const std::string folderName = folderNameOf(manifest.packId, manifest.version);
    const Path final = root_ / paths::fromUtf8(folderName);
    // The time suffix gives a retry a folder of its own, even when an earlier staging folder could
    // not be deleted.
    const Path staging = root_ / paths::fromUtf8(std::string(kStagingPrefix) + folderName + "-" +
                                                 std::to_string(microsSinceEpoch()));
    try {
        _writeStaging(pack, staging, final);
    } catch (...) {
        // The failure that matters is the original one: cleaning up and logging are best effort,
        // and whatever they leave behind the next recovery removes.
        try {
            if (files_.isDirectory(staging)) files_.removeRecursive(staging);
        } catch (...) {
        }
        try {
            log("Could not install " + manifest.title +
                    ": files could not be saved. Your current packs are unchanged.",
                false);
        } catch (...) {
        }
        throw;
    }

    InstalledPackRecord record{manifest.packId, version, folderName, now_(),
                               pack.signer == PackSigner::test};
    // The pack's old record is dropped and the new one goes last, which keeps install order and
    // one record for the pack: with a, b, c recorded, updating a gives b, c, a.
    std::vector<InstalledPackRecord> next;
    for (const InstalledPackRecord& other : records) {
        if (other.packId != manifest.packId) next.push_back(other);
    }
    next.push_back(record);
    // From here on the new version is the installed one. A crash just before this leaves the new
    // folder without a record, and one just after it leaves the old folder without a record;
    // recovery deletes either.
    _writeIndex(next);

    // When the old record names the same folder, _writeStaging has already replaced it, and
    // removing it here would delete the pack just installed. That case reports installed, not
    // upgraded.
    if (existing != records.end() && existing->directory != folderName) {
        const bool removed = _removeOldPackFolder(*existing);
        log("Updated " + manifest.title + " from " + existing->version + " to " + version + ".");
        if (!removed) _logLeftBehind(*existing);
        return InstallOutcome::upgraded;
    }
    log("Installed " + manifest.title + " " + version + (record.testSigned ? " (test pack)" : "") +
        ".");
    return InstallOutcome::installed;
}

void PackInstaller::_writeStaging(const ValidatedPack& pack, const Path& staging,
                                  const Path& final) {
    files_.createDirectories(staging);
    // Files often share a parent, so a set gives each folder one sync.
    std::set<Path> folders{staging};
    for (const auto& [name, bytes] : pack.files) {
        const Path target = paths::joinRelative(staging, name);
        // The joined path is checked before a folder is created or a byte written for this entry.
        if (!liesInside(target, staging)) throw PackInstallException("Unsafe path " + name);
        const Path parent = target.parent_path();
        if (!files_.isDirectory(parent)) files_.createDirectories(parent);
        folders.insert(parent);
        files_.writeFile(target, bytes);
    }
    // The marker vouches for every file, so their names must be on disk before it is.
    for (const Path& folder : folders) files_.syncDirectory(folder);
    files_.writeFile(staging / kCompleteMarker, toIso8601(now_()));
    files_.syncDirectory(staging);
    // A folder can already stand here when an earlier install stopped between the rename below and
    // the index. The rename needs the name to be free.
    if (files_.isDirectory(final)) _removePackFolder(final);
    files_.rename(staging, final);
    files_.syncDirectory(root_);
}

void PackInstaller::_removePackFolder(const Path& folder) {
    // The marker goes first: a removal cut short must leave a folder that recovery drops, never
    // one that still claims to be complete.
    const Path marker = folder / kCompleteMarker;
    // A folder without a marker, such as one left by a removal cut short, goes straight to
    // deletion.
    if (files_.isFile(marker)) {
        files_.removeFile(marker);
        files_.syncDirectory(folder);
    }
    files_.removeRecursive(folder);
}

bool PackInstaller::_removeOldPackFolder(const InstalledPackRecord& record) {
    // The index no longer names the folder, so the change has happened; what cannot be removed
    // now (a file still open elsewhere, on Windows) goes at a later recovery.
    try {
        _removePackFolder(root_ / paths::fromUtf8(record.directory));
        return true;
    } catch (const FileSystemError&) {
        return false;
    }
}

void PackInstaller::_logLeftBehind(const InstalledPackRecord& record) {
    log("Some files of " + record.packId + " " + record.version +
            " could not be removed yet; they will be removed the next time the game starts.",
        false);
}

// The index is rewritten before the folder is touched. Deleting first could leave a record whose
// files are gone; this order leaves at worst a folder that no record names.
void PackInstaller::remove(const std::string& packId) {
    const std::vector<InstalledPackRecord> records = _currentIndex();
    const auto removed = std::find_if(records.begin(), records.end(),
                                      [&](const auto& record) { return record.packId == packId; });
    if (removed == records.end()) return;
    std::vector<InstalledPackRecord> kept;
    for (const InstalledPackRecord& record : records) {
        if (record.packId != packId) kept.push_back(record);
    }
    _writeIndex(kept);
    const bool folderRemoved = _removeOldPackFolder(*removed);
    log("Removed pack " + removed->packId + " " + removed->version + ".");
    if (!folderRemoved) _logLeftBehind(*removed);
}

// Derives the index from the disk. The install time comes back from the marker, where
// _writeStaging put it, and the result is written at once so that the next read finds a valid
// index.
std::vector<InstalledPackRecord> PackInstaller::_rebuildIndex() {
    // Only folders that a finished install left behind count, and of each pack its newest version.
    std::map<std::string, std::pair<SemVer, InstalledPackRecord>> newest;
    for (const std::string& name : files_.list(root_)) {
        const Path folder = root_ / paths::fromUtf8(name);
        if (name.starts_with(kStagingPrefix) || !files_.isDirectory(folder) ||
            !files_.isFile(folder / kCompleteMarker) || !files_.isFile(folder / "manifest.json")) {
            continue;
        }
        try {
            const PackManifest manifest = PackManifest::fromJson(
                decodeJsonObject(files_.readFile(folder / "manifest.json"), "manifest.json"));
            // A folder renamed by hand is passed over: its manifest still spells "garden_v1.2.0"
            // while the folder is called something else.
            if (folderNameOf(manifest.packId, manifest.version) != name) continue;
            auto record = InstalledPackRecord::tryFromJson(
                Json{{"packId", manifest.packId},
                     {"version", manifest.version.toString()},
                     {"directory", name},
                     {"installedAt", files_.readFile(folder / kCompleteMarker)}});
            if (!record) continue;
            // Two versions can both be complete when an upgrade stopped before deleting the old
            // folder. try_emplace leaves an existing entry alone, so only a higher version
            // replaces it: 1.1.0 and 1.2.0 end as 1.2.0, whichever is listed first.
            auto [it, added] = newest.try_emplace(manifest.packId, manifest.version, *record);
            if (!added && manifest.version > it->second.first)
                it->second = {manifest.version, *record};
        } catch (const std::exception&) {
            continue;  // a folder that cannot be read is not a pack to keep
        }
    }
    std::vector<InstalledPackRecord> records;
    for (auto& [packId, entry] : newest) records.push_back(std::move(entry.second));
    // The map is ordered by pack id, so packs with equal install times stay in id order.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a.installedAt < b.installedAt; });
    _writeIndex(records);
    log("The list of installed packs could not be read, so it was rebuilt from the pack folders.",
        false);
    return records;
}

// First drops records whose folder lacks the marker, then tries to delete the folders that no
// remaining record names: staging folders, replaced versions and removed packs. During an install
// this would take away the staging folder in use.
void PackInstaller::recover() {
    if (!files_.isDirectory(root_)) return;
    const std::vector<InstalledPackRecord> records = _currentIndex();
    std::vector<InstalledPackRecord> kept;
    for (const InstalledPackRecord& record : records) {
        if (files_.isFile(root_ / paths::fromUtf8(record.directory) / kCompleteMarker)) {
            kept.push_back(record);
        } else {
            log("Removed " + record.packId + " " + record.version + ": its files were incomplete.",
                false);
        }
    }
    if (kept.size() != records.size()) _writeIndex(kept);

    std::set<std::string> named;
    for (const InstalledPackRecord& record : kept) named.insert(record.directory);
    for (const std::string& name : files_.list(root_)) {
        const Path entry = root_ / paths::fromUtf8(name);
        // Plain files such as index.json and install_log.json lie in the same folder and must
        // survive.
        if (named.contains(name) || !files_.isDirectory(entry)) continue;
        if (name.starts_with(kStagingPrefix)) log("Cleaned up an interrupted pack install.", false);
        // No record names the folder, so the library never loads it: one that cannot be removed
        // now (still open elsewhere) must not stop the library loading, and goes at a later load.
        try {
            files_.removeRecursive(entry);
        } catch (const FileSystemError&) {
        }
    }
}

// Rewrites the whole log on each call. readLog gives the newest first while the file keeps the
// oldest first, so the list is turned round before the new entry joins the end. A log that cannot
// be read counts as empty, and the message starts a fresh one.
void PackInstaller::log(const std::string& message, bool ok) {
    if (!files_.isDirectory(root_)) files_.createDirectories(root_);
    std::vector<InstallLogEntry> entries = readLog();
    std::reverse(entries.begin(), entries.end());
    entries.push_back(InstallLogEntry{now_(), message, ok});
    // The oldest entries go: with 100 stored, the new one makes 101 and one is erased from the
    // front.
    if (entries.size() > kMaxLogEntries)
        entries.erase(entries.begin(), entries.end() - kMaxLogEntries);
    Json json = Json::array();
    for (const InstallLogEntry& entry : entries) json.push_back(entry.toJson());
    _atomicWrite(_logPath(), dumpJson(json));
}

// Elements that do not parse are skipped; a missing file, a damaged one and a failed read all give
// an empty list.
std::vector<InstallLogEntry> PackInstaller::readLog() const {
    std::vector<InstallLogEntry> entries;
    try {
        const auto text = _readWithFallback(_logPath());
        const auto json = text ? tryDecodeJson(*text) : std::nullopt;
        if (!json || !json->is_array()) return entries;
        for (const Json& element : *json) {
            if (auto entry = InstallLogEntry::tryFromJson(element))
                entries.push_back(std::move(*entry));
        }
    } catch (const FileSystemError&) {
        return {};
    }
    std::reverse(entries.begin(), entries.end());
    return entries;
}

}  // namespace snoopwick
