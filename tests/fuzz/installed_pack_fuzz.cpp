// Fuzz target: an installed pack's folder whose files hold any bytes loads as a pack, or is left
// out for a reason that is one of the game's own plain sentences (a broken content rule, a file
// that is not JSON, a file that cannot be read), never a crash or another library's exception.
//
// The input is the folder: each file starts on a line "=== <path in the pack>", its bytes follow
// up to the next such line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/content_repository.h"
#include "domain/models/content_format_exception.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/fault_injecting_file_system.h"
#include "support/json.h"

namespace {

using namespace snoopwick;

constexpr std::string_view kMarker = "=== ";
const std::filesystem::path kFolder = "/packs/space-capers";

// Writes each file of the input into `folder`.
void writeFolder(std::string_view input, FileSystem& files) {
    files.createDirectories(kFolder);
    std::size_t at = input.starts_with(kMarker) ? 0 : input.find("\n" + std::string(kMarker));
    while (at != std::string_view::npos) {
        at += input[at] == '\n' ? kMarker.size() + 1 : kMarker.size();
        const std::size_t nameEnd = input.find('\n', at);
        if (nameEnd == std::string_view::npos) return;
        const std::string_view name = input.substr(at, nameEnd - at);
        const std::size_t next = input.find("\n" + std::string(kMarker), nameEnd);
        const std::string_view bytes =
            input.substr(nameEnd + 1, next == std::string_view::npos ? next : next - nameEnd - 1);
        const std::filesystem::path path = kFolder / std::filesystem::path(name).relative_path();
        if (!name.empty() && path.has_filename()) {
            try {
                files.createDirectories(path.parent_path());
                files.writeFile(path, bytes);
            } catch (const FileSystemError&) {
                // A name that is a folder already, or under a file: that file is not in the pack.
            }
        }
        at = next;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing::FaultInjectingFileSystem files;
    writeFolder(std::string_view(reinterpret_cast<const char*>(data), size), files);
    const FolderAssetBundle noAssets("/nonexistent");  // installed packs read only their folder
    const ContentRepository repository(noAssets, files);
    const InstalledPackRecord record{"space-capers", "1.0.0", "space-capers"};
    try {
        repository.loadInstalledOrThrow(record, kFolder);
    } catch (const ContentFormatException&) {
    } catch (const JsonDecodeError&) {
    } catch (const FileSystemError&) {
    } catch (const std::exception& other) {
        std::fprintf(stderr, "Left out for a reason of another library: %s\n", other.what());
        std::abort();
    }
    return 0;
}
