/*
 * Writes packs to disk in the layout of an installed one. installPackFolder builds on
 * writePackFolder, then settles the manifest, adds the marker and lists the pack in the index
 * last.
 */
#include "support/pack_folder.h"

#include <fstream>

#include "support/case_json.h"
#include "support/text.h"

namespace snoopwick::testing {

void writeJson(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete when a
    // caller reads it back.
    std::ofstream(file, std::ios::binary) << json.dump(2);
}

void writePackFolder(const std::filesystem::path& folder, const std::string& packId,
                     const std::vector<std::string>& caseIds) {
    writeJson(folder / "manifest.json",
              validManifestJson(packId, static_cast<int>(caseIds.size())));
    for (std::size_t i = 0; i < caseIds.size(); ++i) {
        // Numbers start at 1 and are padded to three digits: the second id goes into
        // case_002.json.
        writeJson(folder / "cases" / ("case_" + text::zeroPadded(static_cast<long long>(i + 1), 3) + ".json"),
                  validCaseJson(caseIds[i]));
    }
}

void installPackFolder(const std::filesystem::path& packsRoot, const std::string& packId,
                       const std::vector<std::string>& caseIds,
                       const std::function<void(Json&)>& edit) {
    const std::string directory = packId + "_v1.2.0";
    const auto folder = packsRoot / directory;
    writePackFolder(folder, packId, caseIds);
    if (edit) {
        Json manifest = Json::parse(std::ifstream(folder / "manifest.json"));
        // The edit reaches only the manifest. The folder name and index entry still use packId and
        // 1.2.0, even if the edit changes those fields.
        edit(manifest);
        writeJson(folder / "manifest.json", manifest);
    }
    std::ofstream(folder / ".complete") << "2024-05-01T10:00:00.000";

    const auto indexFile = packsRoot / "index.json";
    // The first install starts an empty list and later ones extend it, so installing the same id
    // twice leaves two entries.
    Json index = std::filesystem::exists(indexFile) ? Json::parse(std::ifstream(indexFile))
                                                    : Json::array();
    index.push_back({{"packId", packId},
                     {"version", "1.2.0"},
                     {"directory", directory},
                     {"installedAt", "2024-05-01T10:00:00.000"},
                     {"testSigned", true}});
    writeJson(indexFile, index);
}

}  // namespace snoopwick::testing
