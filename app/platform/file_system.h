#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace snoopwick {

class FileSystemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file operations the game needs; every failure throws FileSystemError.
class FileSystem {
public:
    using Path = std::filesystem::path;
    virtual ~FileSystem() = default;

    virtual bool isFile(const Path& path) const = 0;
    virtual bool isDirectory(const Path& path) const = 0;
    virtual std::string readFile(const Path& path) const = 0;
    // Replaces the file's content and flushes it to disk before returning.
    virtual void writeFile(const Path& path, std::string_view bytes) = 0;
    // Renames a file or folder; a file at `to` is replaced.
    virtual void rename(const Path& from, const Path& to) = 0;
    virtual void createDirectories(const Path& path) = 0;
    virtual void removeFile(const Path& path) = 0;
    // Removes a folder with everything in it; nothing happens when it does not exist. On Windows
    // a file that another program holds open stops it part-way, with what came before it gone.
    virtual void removeRecursive(const Path& path) = 0;
    // The names of the entries directly inside a folder.
    virtual std::vector<std::string> list(const Path& folder) const = 0;
    // Flushes a folder's entries (renames, new names) to disk where the platform allows it.
    virtual void syncDirectory(const Path& folder) = 0;
};

}  // namespace snoopwick
