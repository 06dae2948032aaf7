#include "support/pack_folder.h"

#include <fstream>

#include "support/case_json.h"
#include "support/text.h"

namespace snoopwick::testing {

void writeJson(const std::filesystem::path& file, const Json& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << json.dump(2);
}

void writePackFolder(const std::filesystem::path& folder, const std::string& packId,
                     const std::vector<std::string>& caseIds) {
    writeJson(folder / "manifest.json",
              validManifestJson(packId, static_cast<int>(caseIds.size())));
    for (std::size_t i = 0; i < caseIds.size(); ++i) {
        writeJson(folder / "cases" / ("case_" + text::zeroPadded(static_cast<long long>(i + 1), 3) + ".json"),
                  validCaseJson(caseIds[i]));
    }
}

}  // namespace snoopwick::testing
