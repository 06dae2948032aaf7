#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/json.h"

namespace snoopwick::testing {

// Writes a loadable installed-pack folder: a signed-looking manifest and one valid case file per
// id (case_001.json ...). Tests then break or add files to show one rule.
void writePackFolder(const std::filesystem::path& folder, const std::string& packId,
                     const std::vector<std::string>& caseIds);

void writeJson(const std::filesystem::path& file, const Json& json);

// Leaves a pack in `packsRoot` as a finished install would (its folder "{packId}_v1.2.0" with the
// finished marker, and its entry at the end of index.json), its manifest changed by `edit`.
void installPackFolder(const std::filesystem::path& packsRoot, const std::string& packId,
                       const std::vector<std::string>& caseIds,
                       const std::function<void(Json&)>& edit = {});

}  // namespace snoopwick::testing
