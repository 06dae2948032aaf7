#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "application/grown_up_screen.h"
#include "application/pack_actions.h"
#include "data/packs/pack_catalog.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/task_runner.h"
#include "support/lifetime.h"

namespace snoopwick {

// How an import ended, as the Add Pack tab shows it.
struct ImportResult {
    std::string message;
    bool error = false;

    bool operator==(const ImportResult&) const = default;
};

// The import's answer for the grown-up: the success text, or the failure's sentence followed by
// the promise that nothing changed where the failure does not carry its own.
ImportResult importResultOf(const PackActions::Result& result);

// Only files whose name ends in ".zip", in any letter case, are read as packs.
bool isPackFileName(const std::filesystem::path& file);

// Adds a pack from a file that the grown-up picks: the platform's open dialog, the file-name
// rule, the file read off the UI thread, then PackActions. Belongs to one screen: once its
// lifetime has ended, nothing more is reported.
class PackImport {
public:
    // None when the grown-up cancelled the dialog.
    using Finished = std::function<void(std::optional<ImportResult>)>;

    PackImport(FileDialogs& dialogs, FileSystem& files, TaskRunner& tasks, PackActions& actions,
               const Lifetime& screen);

    void start(Finished finished);

private:
    void importFile(const std::filesystem::path& file, Finished finished);

    FileDialogs& dialogs_;
    FileSystem& files_;
    TaskRunner& tasks_;
    PackActions& actions_;
    const Lifetime& screen_;
};

// A listing's "Download": fetches the archive from the maker and imports it, telling the outcome
// in a toast. Failures other than the grown-up's sentences end without a message.
void downloadPack(const std::string& packId, const ContentApiClient& catalogue,
                  PackActions& actions, GrownUpScreen& screen, const Lifetime& lifetime);

}  // namespace snoopwick
