#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/json.h"

namespace snoopwick::testing {

// Writes a loadable installed-pack folder: a signed-looking manifest and one valid case file per
// id (case_001.json ...). Tests then break or add files to show one rule.
void writePackFolder(const std::filesystem::path& folder, const std::string& packId,
                     const std::vector<std::string>& caseIds);

void writeJson(const std::filesystem::path& file, const Json& json);

}  // namespace snoopwick::testing
