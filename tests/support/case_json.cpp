/*
 * Builds the JSON that tests start from: a case parsed from literal text and a manifest put
 * together field by field. Each call returns a fresh value, so a test may change its own without
 * touching another's.
 */
#include "support/case_json.h"

namespace snoopwick::testing {

Json validCaseJson(const std::string& caseId) {
    // The id is spliced into the text without escaping, so one with a quote or a backslash would
    // not give the intended JSON.
    return Json::parse(R"({
      "caseId": ")" + caseId + R"(",
      "title": "The Missing Crown",
      "location": "Quillmoor Museum",
      "briefing": "The paper crown is gone!",
      "clues": ["A feather by the window.", "Crumbs on the floor."],
      "puzzles": [{"type": "memory", "goal": "Find the pairs."}],
      "solution": {"answer": "A magpie took it.", "reveal": "She loves shiny things."},
      "hints": ["Look closely."],
      "reward": {"stars": 3, "collectible": "Shiny feather"},
      "narration": "Something shiny caught somebody's eye.",
      "difficulty": {"rookie": 1, "detective": 2, "superSleuth": 3}
    })");
}

Json validManifestJson(const std::string& packId, int caseCount, bool integrity) {
    Json manifest = {
        {"packId", packId},
        {"caseCount", caseCount},
        {"title", "Space Capers"},
        {"version", "1.2.0"},
        {"minAppVersion", "1.0.0"},
        {"ageRange", "6-10"},
        {"description", "Mysteries among the stars."},
        {"coverImage", "images/cover.png"},
    };
    // Both keys come or go together; without integrity they are absent, not null or empty.
    if (integrity) {
        manifest["contentHash"] = std::string(64, 'a');
        manifest["signature"] = "c2lnbmF0dXJl";
    }
    return manifest;
}

}  // namespace snoopwick::testing
