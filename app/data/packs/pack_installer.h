#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/packs/install_log_entry.h"
#include "data/packs/installed_pack_record.h"
#include "data/packs/installed_pack_source.h"
#include "data/packs/validated_pack.h"
#include "platform/file_system.h"

namespace snoopwick {

enum class InstallOutcome { installed, upgraded };

// Owns the packs folder: writes validated packs into folders of their own, keeps the index and the
// install log, removes packs and repairs the folder after an interrupted change. Every change is
// ordered so that a crash or a full disk at any moment leaves either the old set of packs or the
// new one. Not thread-safe: the game runs its calls one after another.
class PackInstaller : public InstalledPackSource {
public:
    using Path = std::filesystem::path;
    using Clock = std::function<LocalTime()>;

    static constexpr std::size_t kMaxLogEntries = 100;

    PackInstaller(FileSystem& files, Path packsRoot, Clock now = localNow);

    // Throws PackInstallException when the version is refused (and logs why), or the file
    // system's failure when the files cannot be written (the current packs are then unchanged).
    InstallOutcome install(const ValidatedPack& pack);
    // The index, in install order; never fails.
    std::vector<InstalledPackRecord> installed() override;
    // Removes the pack when it is installed; nothing happens for an id that is not. A folder
    // that cannot be removed yet (a file open elsewhere) is logged and left for the next recovery.
    void remove(const std::string& packId);
    // Finishes or undoes an interrupted install or removal. Must not run during an install.
    void recover() override;
    void log(const std::string& message, bool ok = true);
    // Newest first; never fails.
    std::vector<InstallLogEntry> readLog() const;
    Path packsRoot() const override { return root_; }

private:
    struct IndexRead {
        std::vector<InstalledPackRecord> records;
        bool unreadable = false;  // a file exists but does not hold an index
    };

    void _atomicWrite(const Path& target, const std::string& text);
    std::optional<std::string> _readWithFallback(const Path& target) const;
    IndexRead _readIndex() const;
    // The index, rebuilt from the pack folders when its file cannot be read.
    std::vector<InstalledPackRecord> _currentIndex();
    void _writeIndex(const std::vector<InstalledPackRecord>& records);
    std::vector<InstalledPackRecord> _rebuildIndex();
    void _writeStaging(const ValidatedPack& pack, const Path& staging, const Path& final);
    void _removePackFolder(const Path& folder);
    // Removes the folder of a record that the index no longer names; false when some of it is
    // left for a later recovery.
    bool _removeOldPackFolder(const InstalledPackRecord& record);
    void _logLeftBehind(const InstalledPackRecord& record);
    Path _indexPath() const { return root_ / "index.json"; }
    Path _logPath() const { return root_ / "install_log.json"; }

    FileSystem& files_;
    Path root_;
    Clock now_;
};

}  // namespace snoopwick
