#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace snoopwick {

// The platform's own file dialogs, for the grown-ups' screens. Each call shows one dialog and
// answers once, on the UI thread: the chosen file, or none when the grown-up cancelled.
class FileDialogs {
public:
    using Path = std::filesystem::path;
    using Chosen = std::function<void(std::optional<Path> file)>;

    // Which files a dialog offers: "Snoopwick backups" for the extension "json" (no dot).
    struct FileType {
        std::string description;
        std::string extension;
    };

    virtual ~FileDialogs() = default;
    // One existing file of the type.
    virtual void chooseFileToOpen(const FileType& type, Chosen done) = 0;
    // A file to write, starting from `suggestedName`; the type's extension is added to a name
    // typed without one.
    virtual void chooseFileToSave(const std::string& suggestedName, const FileType& type,
                                  Chosen done) = 0;
};

}  // namespace snoopwick
