/*
 * Checks an unpacked pack folder and prints what it finds, one line per fault. The lint function
 * parses the arguments and hands the folder to a PackLinter, whose run reads the manifest first,
 * because its pack id and case count steer the reading of the case files, and then follows the
 * picture and sound paths. Faults go through problem, which counts them, and that count decides
 * the exit code. Missing pictures and sounds are printed but not counted.
 */
#include <filesystem>
#include <set>

#include "commands.h"
#include "data/content_repository.h"
#include "domain/models/content_format_exception.h"
#include "platform/std/local_file_system.h"
#include "support/paths.h"

namespace snoopwick::packtool {
namespace {

// Reads a pack folder file by file, so that every broken file is reported, not only the first.
class PackLinter {
public:
    PackLinter(std::filesystem::path folder, bool bundled, std::ostream& out)
        : folder_(std::move(folder)), bundled_(bundled), out_(out) {}

    // True when no problem was counted, even if warnings were printed. Without a usable manifest
    // it stops at once, since neither the number of cases nor their pack id is known.
    bool run() {
        const auto manifestJson = readObject("manifest.json", /*required=*/true);
        if (!manifestJson) return false;
        std::optional<PackManifest> manifest;
        try {
            // The integrity fields are demanded unless the folder was declared bundled.
            manifest = PackManifest::fromJson(*manifestJson, /*requireIntegrity=*/!bundled_);
        } catch (const ContentFormatException& error) {
            problem("manifest.json", error.message());
            return false;
        }
        std::set<std::string> caseIds;
        std::vector<MysteryCase> cases;
        // Case numbers start at 1, so a caseCount of 3 reads cases 1, 2 and 3. A missing or broken
        // case is reported and the loop goes on to the next.
        for (int number = 1; number <= manifest->caseCount; ++number) {
            const std::string name = ContentRepository::caseFileName(number);
            const auto json = readObject(name, true);
            if (!json) continue;
            try {
                auto parsed = MysteryCase::fromJson(*json, manifest->packId, number);
                // The insertion fails for an id already seen: if cases 1 and 3 share one, the
                // message names the file of case 3.
                if (!caseIds.insert(parsed.caseId).second)
                    problem(name, "caseId \"" + parsed.caseId + "\" is used by an earlier case");
                cases.push_back(std::move(parsed));
            } catch (const ContentFormatException& error) {
                problem(name, error.message());
            }
        }
        // Unless the pack is bundled, these two files may be absent, and their checks are then
        // skipped silently. One that exists but cannot be decoded still counts as a problem.
        const auto assets = readObject("assets.json", bundled_);
        const auto audio = readObject("audio_map.json", bundled_);

        checkReferenced("manifest.json", "the cover picture", manifest->coverImage);
        if (manifest->badgeImage) checkReferenced("manifest.json", "the badge picture", *manifest->badgeImage);
        if (assets) {
            for (const auto& [caseId, path] : readTextMap(*assets, "caseBackgrounds")) {
                checkReferenced("assets.json", "the background of " + caseId, path);
            }
        }
        if (audio) {
            for (const auto& [cue, path] : readTextMap(*audio, "global")) {
                checkReferenced("audio_map.json", "the sound " + cue, path);
            }
            for (const auto& [caseId, path] : readTextMap(*audio, "caseCues")) {
                checkReferenced("audio_map.json", "the sound of " + caseId, path);
            }
        }
        if (problems_ == 0) {
            out_ << "OK: " << manifest->title << " " << manifest->version.toString() << ", "
                 << cases.size() << (cases.size() == 1 ? " case" : " cases") << "\n";
        }
        return problems_ == 0;
    }

private:
    // An empty result means that the file is absent or unreadable. Any problem has been reported
    // by then, so callers only need to skip it.
    std::optional<Json> readObject(const std::string& name, bool required) {
        const auto path = paths::joinRelative(folder_, name);
        if (!files_.isFile(path)) {
            if (required) problem(name, "the file is missing");
            return std::nullopt;
        }
        try {
            return decodeJsonObject(files_.readFile(path), "the file");
        } catch (const std::exception& error) {
            problem(name, error.what());
            return std::nullopt;
        }
    }

    // A missing picture or sound is not an error for the game (it shows a fallback or stays
    // silent), so it is reported as a warning.
    void checkReferenced(const std::string& file, const std::string& what, const std::string& path) {
        if (!files_.isFile(paths::joinRelative(folder_, path)))
            out_ << file << ": warning: " << what << " \"" << path << "\" does not exist\n";
    }

    void problem(const std::string& file, const std::string& message) {
        ++problems_;
        out_ << file << ": " << message << "\n";
    }

    std::filesystem::path folder_;
    bool bundled_;
    std::ostream& out_;
    LocalFileSystem files_;
    // Never reset, so one linter object serves for one run.
    int problems_ = 0;
};

}  // namespace

int lint(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> folder;
    bool bundled = false;
    // The folder and the option may come in either order; a second folder or an unknown option
    // ends in the usage text.
    for (const std::string& arg : args) {
        if (arg == "--bundled") {
            bundled = true;
        } else if (!folder && arg.rfind("--", 0) != 0) {
            folder = arg;
        } else {
            err << "Usage: packtool lint FOLDER [--bundled]\n";
            return 2;
        }
    }
    if (!folder) {
        err << "Usage: packtool lint FOLDER [--bundled]\n";
        return 2;
    }
    // Checked here so that a mistyped path gives exit code 2 rather than a complaint about a
    // missing manifest.json.
    if (!std::filesystem::is_directory(paths::fromUtf8(*folder))) {
        err << "packtool: \"" << *folder << "\" is not a folder\n";
        return 2;
    }
    return PackLinter(paths::fromUtf8(*folder), bundled, out).run() ? 0 : 1;
}

}  // namespace snoopwick::packtool
