/*
 * Checks what ContentRepository makes of content packs that the tests write to a temporary folder,
 * and of the bundled pack in the source tree. An installed pack goes through loadInstalled, which
 * answers a broken one with nullopt, while the bundled pack goes through loadBundled, which
 * throws. The installed-pack tests lay out a valid folder, add or damage files, and then load,
 * because a load sees the folder as it is at that moment. The last test fills a Library by hand
 * and checks in which order its packs are searched.
 */
#include <gtest/gtest.h>

#include "data/content_repository.h"
#include "domain/models/content_format_exception.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/case_json.h"
#include "support/pack_folder.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

using testing::TempDir;
using testing::writeJson;
using testing::writePackFolder;

// Member order matters here: folder and assets are initialized from temp, and repository from
// assets and files, so each must stay below what it uses.
class InstalledPackLoading : public ::testing::Test {
protected:
    // The entry is fixed, so tests vary only what lies in the folder. testSigned is true here
    // because the flag must travel from the entry into the loaded pack, where the first test looks
    // for it.
    std::optional<CasePack> load() const {
        return repository.loadInstalled(
            {.packId = "space-capers", .version = "1.2.0", .directory = "space-capers_v1.2.0", .testSigned = true},
            folder);
    }
    // The content is not a real image. Backgrounds still resolve with it, so the lookup depends on
    // names and on files being there, not on picture data. The path is relative to the pack
    // folder.
    void touch(const std::string& relative) const { temp.write("space-capers_v1.2.0/" + relative, "picture"); }

    TempDir temp;
    std::filesystem::path folder = temp.path() / "space-capers_v1.2.0";
    FolderAssetBundle assets{temp.path()};
    LocalFileSystem files;
    ContentRepository repository{assets, files};
};

TEST_F(InstalledPackLoading, LoadsCasesInOrderWithTheRecordsFlag) {
    writePackFolder(folder, "space-capers", {"moon-cheese", "comet-tail"});
    // The number under "bad" is not text. That one entry is left out of globalCues below, while
    // its neighbours and the pack itself still load.
    writeJson(folder / "audio_map.json",
              {{"global", {{"clueFound", "a.wav"}, {"Night Ambience", "b.ogg"}, {"bad", 5}}},
               {"caseCues", {{"moon-cheese", "c.wav"}}}});

    const auto pack = load();

    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->origin, PackOrigin::installed);
    // An installed pack's root is the full path of its folder, unlike the bundled pack's root,
    // which is a path inside the asset bundle.
    EXPECT_EQ(pack->root, folder.string());
    EXPECT_TRUE(pack->testSigned);
    ASSERT_EQ(pack->cases.size(), 2u);
    EXPECT_EQ(pack->cases[1].caseId, "comet-tail");
    // The number comes from the position in the pack, counted from 1, so the second id gets 2.
    EXPECT_EQ(pack->cases[1].number, 2);
    EXPECT_EQ(pack->cases[1].packId, "space-capers");
    EXPECT_EQ(pack->globalCues, (OrderedTextMap{{"clueFound", "a.wav"}, {"Night Ambience", "b.ogg"}}));
    EXPECT_EQ(pack->caseCues, (OrderedTextMap{{"moon-cheese", "c.wav"}}));
    EXPECT_TRUE(pack->backgrounds.empty());
}

TEST_F(InstalledPackLoading, ReadsOnlyTheCountedCaseFiles) {
    writePackFolder(folder, "space-capers", {"moon-cheese", "comet-tail", "star-dust"});
    // The folder was written for three cases, and an empty object is no valid case. Loading three
    // cases without an error shows that the fourth file is not taken in.
    writeJson(folder / "cases/case_004.json", Json::object());
    ASSERT_TRUE(load());
    EXPECT_EQ(load()->cases.size(), 3u);

    // A missing file within the count refuses the whole pack; it is not loaded with two cases
    // instead.
    std::filesystem::remove(folder / "cases/case_003.json");
    EXPECT_FALSE(load());
}

TEST_F(InstalledPackLoading, ResolvesBackgroundsByNameThenByDefaultNames) {
    writePackFolder(folder, "space-capers", {"moon-cheese", "comet-tail", "star-dust"});
    // The first name points to a picture that exists and wins. The second points to a missing
    // file, so comet-tail falls back to the default names, as does star-dust, which is not named
    // here at all.
    writeJson(folder / "assets.json",
              {{"caseBackgrounds", {{"moon-cheese", "images/moon.webp"}, {"comet-tail", "images/gone.png"}}}});
    touch("images/moon.webp");
    touch("images/backgrounds/case_001.png");  // loses to the named picture
    touch("images/backgrounds/case_002.webp");
    touch("images/backgrounds/case_002.png");  // .png before .webp
    touch("images/backgrounds/case_003.jpg");

    const auto pack = load();

    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->backgrounds, (OrderedTextMap{{"moon-cheese", "images/moon.webp"},
                                                 {"comet-tail", "images/backgrounds/case_002.png"},
                                                 {"star-dust", "images/backgrounds/case_003.jpg"}}));
}

TEST_F(InstalledPackLoading, TakesOnlyFilesAsDefaultBackgrounds) {
    writePackFolder(folder, "space-capers", {"moon-cheese", "comet-tail"});
    // A folder with the name of the preferred .png would win if only existence were checked. The
    // search has to pass over it and go on to the .jpg.
    std::filesystem::create_directories(folder / "images/backgrounds/case_001.png");
    touch("images/backgrounds/case_001.jpg");
    touch("images/backgrounds/case_002.webp");

    const auto pack = load();

    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->backgrounds, (OrderedTextMap{{"moon-cheese", "images/backgrounds/case_001.jpg"},
                                                 {"comet-tail", "images/backgrounds/case_002.webp"}}));
}

TEST_F(InstalledPackLoading, LeavesOutABrokenPackWithoutThrowing) {
    // The lambdas run later, one per round of the loop below, on a freshly written pack. In the
    // last row -1e309 lies beyond the range of a double (about 1.8e308), which refuses the pack
    // although the caseBackgrounds beside it are well formed.
    const std::vector<std::pair<const char*, std::function<void()>>> breakages = {
        {"no manifest", [&] { std::filesystem::remove(folder / "manifest.json"); }},
        {"manifest without integrity",
         [&] { writeJson(folder / "manifest.json", testing::validManifestJson("space-capers", 1, false)); }},
        {"manifest not JSON", [&] { temp.write("space-capers_v1.2.0/manifest.json", "{nope"); }},
        {"manifest an array", [&] { writeJson(folder / "manifest.json", Json::array()); }},
        {"invalid UTF-8", [&] { temp.write("space-capers_v1.2.0/cases/case_001.json", "{\"caseId\": \"\xff\"}"); }},
        {"broken case rule", [&] {
             Json broken = testing::validCaseJson();
             // The case is valid apart from this value, so the refusal can only come from the
             // reward rule.
             broken["reward"]["stars"] = 9;
             writeJson(folder / "cases/case_001.json", broken);
         }},
        {"broken suspect", [&] {
             Json broken = testing::validCaseJson();
             // One bad suspect is enough to refuse the pack, not just to drop the suspect.
             broken["suspects"] = {{{"answer", "A dog."}, {"ruledOutBy", 9}}};
             writeJson(folder / "cases/case_001.json", broken);
         }},
        {"assets.json not an object", [&] { writeJson(folder / "assets.json", Json::array()); }},
        {"audio_map.json not JSON", [&] { temp.write("space-capers_v1.2.0/audio_map.json", ""); }},
        {"a number too large in assets.json",
         [&] { temp.write("space-capers_v1.2.0/assets.json", R"({"caseBackgrounds": {}, "size": -1e309})"); }},
    };
    for (const auto& [name, breakIt] : breakages) {
        // Clearing the folder keeps a damaged assets.json or audio_map.json of one round from
        // spoiling the next.
        std::filesystem::remove_all(folder);
        writePackFolder(folder, "space-capers", {"moon-cheese"});
        // Loading before the damage shows that the later refusal comes from the breakage and not
        // from the setup.
        ASSERT_TRUE(load()) << name;
        breakIt();
        EXPECT_FALSE(load()) << name;
    }
}

TEST(BundledPackLoading, LoadsTheShippedPackWithItsMapsAsWritten) {
    FolderAssetBundle assets(SNOOPWICK_SOURCE_DIR);
    LocalFileSystem files;
    const CasePack pack = ContentRepository(assets, files).loadBundled();

    EXPECT_EQ(pack.manifest.packId, "quillmoor");
    EXPECT_EQ(pack.origin, PackOrigin::bundled);
    EXPECT_EQ(pack.root, "assets/content/quillmoor");
    EXPECT_FALSE(pack.testSigned);
    // The count is compared with the manifest, not with a literal, so adding a case to the pack
    // needs no change here. The next check demands a background for each case.
    EXPECT_EQ(static_cast<int>(pack.cases.size()), pack.manifest.caseCount);
    EXPECT_EQ(pack.backgrounds.size(), pack.cases.size());
    EXPECT_TRUE(findIn(pack.globalCues, "clueFound"));
}

TEST(BundledPackLoading, ThrowsEveryFailure) {
    TempDir temp;
    // Must match the folder loadBundled reads from. The trailing slash is needed because file
    // names are appended as plain text.
    const std::string root = "assets/content/quillmoor/";
    writePackFolder(temp.path() / root, "quillmoor", {"moon-cheese"});
    writeJson(temp.path() / (root + "assets.json"), Json::object());
    writeJson(temp.path() / (root + "audio_map.json"), Json::object());
    FolderAssetBundle assets(temp.path());
    LocalFileSystem files;
    const ContentRepository repository(assets, files);
    ASSERT_NO_THROW(repository.loadBundled());

    // Three kinds of damage to the same file follow, each with its own exception type: an object
    // that is no case, a missing file, and JSON of the wrong shape.
    writeJson(temp.path() / (root + "cases/case_001.json"), Json::object());
    EXPECT_THROW(repository.loadBundled(), ContentFormatException);
    std::filesystem::remove(temp.path() / (root + "cases/case_001.json"));
    EXPECT_THROW(repository.loadBundled(), AssetNotFound);
    // This is well-formed JSON, but an array where an object belongs is reported as a decode
    // error, not as a format error.
    temp.write(root + "cases/case_001.json", "[1, 2]");
    EXPECT_THROW(repository.loadBundled(), JsonDecodeError);
}

// The number is passed in so that two cases with the same id can be told apart in the search
// below.
MysteryCase caseNumbered(const std::string& caseId, int number) {
    return MysteryCase::fromJson(testing::validCaseJson(caseId), "p", number);
}

TEST(Library, FindsTheFirstCaseWithAnIdBuiltInPackFirst) {
    Library library;
    library.builtIn.manifest.packId = "quillmoor";
    library.builtIn.cases = {caseNumbered("a-case", 1)};
    CasePack first, second;
    first.manifest.packId = "first";
    first.cases = {caseNumbered("b-case", 1), caseNumbered("shared", 2)};
    second.manifest.packId = "second";
    second.cases = {caseNumbered("shared", 1)};
    library.installed = {first, second};

    // Both installed packs hold "shared", as number 2 in the first and number 1 in the second.
    // Getting number 2 shows that the pack and the case of the result belong together.
    const auto found = library.findCase("shared");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->first->manifest.packId, "first");
    EXPECT_EQ(found->second->number, 2);
    EXPECT_EQ(library.findCase("a-case")->first->manifest.packId, "quillmoor");
    EXPECT_FALSE(library.findCase("nowhere"));
}

}  // namespace
}  // namespace snoopwick
