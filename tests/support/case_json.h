#pragma once
// Valid case and manifest JSON to start a test from; tests change one thing to show one rule.

#include <string>

#include "support/json.h"

namespace snoopwick::testing {

Json validCaseJson(const std::string& caseId = "missing-crown");

// A manifest; with `integrity` it carries a content hash and a signature.
Json validManifestJson(const std::string& packId = "space-capers", int caseCount = 1,
                       bool integrity = true);

}  // namespace snoopwick::testing
