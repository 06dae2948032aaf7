/*
 * The class adds no fields to FileSystem, so an object itself carries nothing from one call to the
 * next; the queries and reads are const, while the calls that change the disk are not.
 */
#pragma once

#include "platform/file_system.h"

namespace snoopwick {

// The real file system, through std::filesystem and the platform's flush calls.
class LocalFileSystem : public FileSystem {
public:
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
};

}  // namespace snoopwick
