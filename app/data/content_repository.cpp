/*
 * Turns a pack, bundled or installed, into a CasePack: the manifest first, then the cases it
 * counts, then the two side files with backgrounds and cues. The loaders share caseFileName and
 * readSideFiles but differ in strictness. The bundled pack must have both side files and its
 * background names are taken as listed, while an installed pack may lack them and keeps only
 * backgrounds found on disk. loadInstalled wraps loadInstalledOrThrow and turns its exceptions
 * into an empty result.
 */
#include "data/content_repository.h"

#include <unordered_set>

#include "domain/models/case_text.h"
#include "support/paths.h"
#include "support/text.h"

namespace snoopwick {
namespace {

// The maps taken from assets.json (backgrounds) and audio_map.json (both kinds of cue). A map
// stays empty when its file or its key is absent.
struct SideFiles {
    OrderedTextMap caseBackgrounds;
    OrderedTextMap globalCues;
    OrderedTextMap caseCues;
};

SideFiles readSideFiles(const std::optional<Json>& assets, const std::optional<Json>& audio) {
    SideFiles side;
    if (assets) side.caseBackgrounds = readTextMap(*assets, "caseBackgrounds");
    if (audio) {
        side.globalCues = readTextMap(*audio, "global");
        side.caseCues = readTextMap(*audio, "caseCues");
    }
    return side;
}

// The trailing slash matters: BackgroundFiles cuts this prefix off to get the bare file name, and
// the default names are built by appending to it.
constexpr std::string_view kBackgroundsFolder = "images/backgrounds/";

// Tells which background pictures a pack folder holds. The default names are many (three per case)
// and mostly absent, so the backgrounds folder is listed once instead of each name being looked up:
// a name that the listing lacks is absent, any other is confirmed as a file. Names are compared in
// ASCII lower case, as a Windows folder would match them.
class BackgroundFiles {
public:
    BackgroundFiles(const FileSystem& files, std::filesystem::path folder)
        : files_(files), folder_(std::move(folder)) {
        const auto backgrounds = paths::joinRelative(folder_, kBackgroundsFolder);
        try {
            // The empty set is put in place before the folder check, so a pack without a
            // backgrounds folder counts as listed and empty. Names in that folder are then refused
            // without a lookup each.
            listed_.emplace();
            if (!files_.isDirectory(backgrounds)) return;
            for (const std::string& name : files_.list(backgrounds))
                listed_->insert(text::asciiLower(name));
        } catch (const FileSystemError&) {
            listed_.reset();  // unlisted: every name is looked up
        }
    }

    bool exists(const std::string& relative) const {
        if (listed_ && relative.starts_with(kBackgroundsFolder)) {
            const std::string_view name =
                std::string_view(relative).substr(kBackgroundsFolder.size());
            // The listing is only compared with names directly inside the folder. One with a
            // further slash, such as "images/backgrounds/night/a.png", skips this test and goes
            // straight to the file check.
            if (name.find('/') == std::string_view::npos &&
                !listed_->contains(text::asciiLower(name)))
                return false;
        }
        return files_.isFile(paths::joinRelative(folder_, relative));
    }

private:
    // Held by reference, so the file system must outlive this object; both loader and helper use
    // it only within one load.
    const FileSystem& files_;
    std::filesystem::path folder_;
    std::optional<std::unordered_set<std::string>> listed_;
};

}  // namespace

OrderedTextMap readTextMap(const Json& object, std::string_view key) {
    OrderedTextMap map;
    const auto it = object.find(key);
    // A missing key and a value that is not an object both give an empty map, so a malformed
    // section costs its entries but does not fail the load.
    if (it == object.end() || !it->is_object()) return map;
    for (const auto& [name, value] : it->items()) {
        if (value.is_string()) map.emplace_back(name, value.get<std::string>());
    }
    return map;
}

std::string ContentRepository::caseFileName(int number) {
    return "cases/case_" + text::zeroPadded(number, 3) + ".json";
}

CasePack ContentRepository::loadBundled() const {
    const std::string root = kBundledRoot;
    const auto readObject = [&](const std::string& name) {
        return decodeJsonObject(assets_.load(root + "/" + name), name);
    };

    CasePack pack;
    pack.manifest = PackManifest::fromJson(readObject("manifest.json"), /*requireIntegrity=*/false);
    pack.origin = PackOrigin::bundled;
    pack.root = root;
    // Case numbers run from 1 to caseCount without gaps, and pack.cases keeps that order. With a
    // count of 3, case_001 to case_003 must all load, or the exception ends the whole load.
    for (int number = 1; number <= pack.manifest.caseCount; ++number) {
        const std::string name = caseFileName(number);
        pack.cases.push_back(caseFromText(assets_.load(root + "/" + name), name,
                                                   pack.manifest.packId, number));
    }
    auto side = readSideFiles(readObject("assets.json"), readObject("audio_map.json"));
    pack.backgrounds = std::move(side.caseBackgrounds);
    pack.caseCues = std::move(side.caseCues);
    pack.globalCues = std::move(side.globalCues);
    pack.testSigned = false;
    return pack;
}

CasePack ContentRepository::loadInstalledOrThrow(const InstalledPackRecord& record,
                                                 const std::filesystem::path& folder) const {
    // A required file is simply read: reading a missing one fails like any other broken file.
    const auto readRequired = [&](const std::string& name) {
        return decodeJsonObject(files_.readFile(paths::joinRelative(folder, name)), name);
    };
    // Only absence is tolerated here. A side file that exists but cannot be read or decoded still
    // throws, and so rejects the pack.
    const auto readOptional = [&](const std::string& name) -> std::optional<Json> {
        if (!files_.isFile(paths::joinRelative(folder, name))) return std::nullopt;
        return readRequired(name);
    };

    CasePack pack;
    pack.manifest = PackManifest::fromJson(readRequired("manifest.json"));
    pack.origin = PackOrigin::installed;
    pack.root = paths::toUtf8(folder);
    for (int number = 1; number <= pack.manifest.caseCount; ++number) {
        const std::string name = caseFileName(number);
        pack.cases.push_back(caseFromText(
            files_.readFile(paths::joinRelative(folder, name)), name, pack.manifest.packId, number));
    }
    auto side = readSideFiles(readOptional("assets.json"), readOptional("audio_map.json"));

    const BackgroundFiles backgrounds(files_, folder);
    // Picks at most one background per case, the first candidate that exists. For case 7 the order
    // is the name given in assets.json, then case_007.png, case_007.webp and case_007.jpg in the
    // backgrounds folder. When none exists, the case gets no entry in pack.backgrounds.
    for (const MysteryCase& c : pack.cases) {
        std::vector<std::string> candidates;
        if (const std::string* named = findIn(side.caseBackgrounds, c.caseId)) candidates.push_back(*named);
        const std::string stem = std::string(kBackgroundsFolder) + "case_" + text::zeroPadded(c.number, 3);
        for (const char* extension : {".png", ".webp", ".jpg"}) candidates.push_back(stem + extension);
        for (const std::string& candidate : candidates) {
            if (backgrounds.exists(candidate)) {
                pack.backgrounds.emplace_back(c.caseId, candidate);
                break;
            }
        }
    }
    pack.caseCues = std::move(side.caseCues);
    pack.globalCues = std::move(side.globalCues);
    // The flag comes from the installer's index record, not from the files in the pack folder.
    pack.testSigned = record.testSigned;
    return pack;
}

std::optional<CasePack> ContentRepository::loadInstalled(const InstalledPackRecord& record,
                                                         const std::filesystem::path& folder) const {
    try {
        return loadInstalledOrThrow(record, folder);
    } catch (...) {
        return std::nullopt;  // a broken installed pack is left out without a message
    }
}

}  // namespace snoopwick
