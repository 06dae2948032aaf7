#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/file_system.h"

namespace snoopwick::testing {

// Thrown by every change after a simulated crash. Not a std::exception, so that no code under
// test mistakes it for an ordinary failure and carries on.
struct SimulatedCrash {};

// A file system in memory that counts its changes (writes, renames, folder creations, each file
// and folder that a recursive removal deletes, flushes of folders) and can fail one of them, as a
// full disk would, or "crash" after one: from then on nothing changes, as if the process had died.
class FaultInjectingFileSystem : public FileSystem {
public:
    int changes() const { return changes_; }
    // The nth change from now throws FileSystemError; the ones after it succeed.
    void failChange(int n) { failAt_ = changes_ + n; }
    // Every change after the next n throws SimulatedCrash.
    void crashAfter(int n) { crashAfter_ = changes_ + n; }
    // A file that another program keeps open without sharing its deletion, as a sound player on
    // Windows does: removing it, or the folder around it, or renaming that folder fails "in use".
    void holdOpen(const Path& file) { held_.insert(key(file)); }
    void letGo(const Path& file) { held_.erase(key(file)); }
    // Back to a healthy file system (the next run of the program): nothing fails, nothing is held.
    void restart() { failAt_.reset(), crashAfter_.reset(), held_.clear(); }

    bool isFile(const Path& path) const override;
    bool isDirectory(const Path& path) const override;
    std::string readFile(const Path& path) const override;
    void writeFile(const Path& path, std::string_view bytes) override;
    void rename(const Path& from, const Path& to) override;
    void createDirectories(const Path& path) override;
    void removeFile(const Path& path) override;
    void removeRecursive(const Path& path) override;
    std::vector<std::string> list(const Path& folder) const override;
    void syncDirectory(const Path& folder) override;

private:
    static std::string key(const Path& path);
    void change(const Path& path);
    bool isEmptyDirectory(const std::string& folder) const;
    void refuseIfHeld(const std::string& path) const;

    std::map<std::string, std::string> files_;
    std::set<std::string> directories_{"/"};
    int changes_ = 0;
    std::optional<int> failAt_;
    std::optional<int> crashAfter_;
    std::set<std::string> held_;
};

}  // namespace snoopwick::testing
