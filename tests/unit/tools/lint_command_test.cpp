/*
 * Runs the lint command in-process on the shipped pack and on small packs written to a temporary
 * folder, and checks exit status and message text. Each broken pack starts from valid fixture
 * files, and single files are then overwritten, so an expected message can be traced to one
 * change. Status 0 stands for a pack that passes, 1 for one with errors and 2 for a call without a
 * folder.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "commands.h"
#include "support/case_json.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

struct LintRun {
    int status;
    std::string out;
};

// Joins both streams, normal output first, so a test can search for a message without knowing
// which stream carried it.
LintRun lint(const packtool::Args& args) {
    std::ostringstream out, err;
    const int status = packtool::lint(args, out, err);
    return {status, out.str() + err.str()};
}

TEST(PacktoolLint, PassesTheShippedPack) {
    const auto run = lint({std::string(SNOOPWICK_SOURCE_DIR) + "/assets/content/quillmoor", "--bundled"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("OK: "), std::string::npos);
}

TEST(PacktoolLint, NamesEveryBrokenFileAndItsRule) {
    testing::TempDir temp;
    const auto folder = temp.path() / "pack";
    // The third id repeats the first, so the duplicate is reported against case_003.json and not
    // case_001.json.
    testing::writePackFolder(folder, "space-capers", {"moon-cheese", "comet-tail", "moon-cheese", "star-dust"});
    Json broken = testing::validCaseJson("comet-tail");
    broken["clues"] = Json::array({"one"});
    testing::writeJson(folder / "cases/case_002.json", broken);
    Json badSuspect = testing::validCaseJson("star-dust");
    // Clue numbers count from 1: with the fixture's two clues the range is 1 to 2, and 0 falls
    // just below it.
    badSuspect["suspects"] = {{{"answer", "A comet."}, {"ruledOutBy", 0}}};
    testing::writeJson(folder / "cases/case_004.json", badSuspect);

    const auto run = lint({folder.string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cases/case_002.json: \"clues\" must list 2\u20138 entries"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("cases/case_003.json: caseId \"moon-cheese\" is used by an earlier case"),
              std::string::npos) << run.out;
    EXPECT_NE(run.out.find("cases/case_004.json: suspect 1: \"ruledOutBy\" must be a clue number 1\u20132"),
              std::string::npos) << run.out;
    EXPECT_NE(run.out.find("manifest.json: warning: the cover picture"), std::string::npos) << run.out;
}

TEST(PacktoolLint, NamesANumberTooLargeInPlainWords) {
    testing::TempDir temp;
    const auto folder = temp.path() / "pack";
    testing::writePackFolder(folder, "space-capers", {"moon-cheese"});
    std::string text = testing::validCaseJson("moon-cheese").dump();
    // The 9 characters replaced are exactly "stars":3, so the fixture must keep that value and
    // dump without spaces. 1E999 is beyond the range of a double, which makes the parser throw
    // although the syntax is correct.
    text.replace(text.find("\"stars\":3"), 9, "\"stars\":1E999");
    temp.write("pack/cases/case_001.json", text);

    const auto run = lint({folder.string()});

    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cases/case_001.json: the file is not valid JSON"),
              std::string::npos) << run.out;
    // The JSON library's own exception text begins with this prefix and must not reach the user.
    EXPECT_EQ(run.out.find("json.exception"), std::string::npos) << run.out;
}

TEST(PacktoolLint, RequiresIntegrityUnlessBundledAndTheSideFilesWhenBundled) {
    testing::TempDir temp;
    const auto folder = temp.path() / "pack";
    testing::writePackFolder(folder, "space-capers", {"moon-cheese"});
    // Overwrites the manifest with one lacking the integrity fields. The same folder is then
    // linted both ways, and each mode has its own complaint.
    testing::writeJson(folder / "manifest.json", testing::validManifestJson("space-capers", 1, false));

    EXPECT_NE(lint({folder.string()}).out.find("manifest.json: manifest \"contentHash\" must be a non-empty string"),
              std::string::npos);
    const auto bundled = lint({folder.string(), "--bundled"});
    EXPECT_EQ(bundled.status, 1);
    EXPECT_NE(bundled.out.find("assets.json: the file is missing"), std::string::npos) << bundled.out;
    EXPECT_EQ(lint({}).status, 2);
}

}  // namespace
}  // namespace snoopwick
