/*
 * Runs the import and removal of packs through PackActions, with a fault-injecting file system,
 * and checks what the caller, the library, the log and the packs folder show afterwards. The
 * fixture wires a Providers registry by hand; an action works on the registry's installer and
 * library, so its effect can be read back from either. Further tests build their own registry to
 * add a sound player that holds files open or to leave out the packs folder. The last test covers
 * the catalog client, which lists packs but refuses downloads.
 */
#include <gtest/gtest.h>

#include "application/pack_actions.h"
#include "application/providers.h"
#include "data/packs/pack_install_exception.h"
#include "data/packs/pack_validation_exception.h"
#include "pack_builder.h"
#include "platform/std/folder_asset_bundle.h"
#include "services/audio_service.h"
#include "support/fault_injecting_file_system.h"
#include "support/in_memory_preference_store.h"
#include "support/task_runners.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using testing::PackDraft;
using testing::kPacksRoot;

// Runs an action to its end and gives its result.
PackActions::Result run(const std::function<void(PackActions::Done)>& action) {
    // The callback writes to this local by reference, so the action must have finished before run
    // returns; the inline task runner is what these tests rely on for that.
    std::optional<PackActions::Result> result;
    action([&](const PackActions::Result& r) { result = r; });
    EXPECT_TRUE(result.has_value()) << "the action never finished";
    // An unfinished action has already failed the test above; the default result only lets it go
    // on without reading an empty optional.
    return result.value_or(PackActions::Result{});
}

// The failure as the exception type the caller catches, or none.
template <typename Exception>
std::optional<Exception> failureAs(const PackActions::Result& result) {
    // No error and an error of another type both give nullopt, so a caller that expects a refusal
    // must check has_value first.
    if (!result.error) return std::nullopt;
    try {
        std::rethrow_exception(result.error);
    } catch (const Exception& error) {
        return error;
    } catch (...) {
        return std::nullopt;
    }
}

// The order of the members matters: the registry takes the files, tasks and preferences declared
// above it, and the actions take their installer and library from the registry. Members are
// destroyed in reverse, so nothing outlives what it was built from.
class PackActionsTest : public ::testing::Test {
protected:
    std::shared_ptr<testing::FaultInjectingFileSystem> files =
        std::make_shared<testing::FaultInjectingFileSystem>();
    std::shared_ptr<testing::InlineTaskRunner> tasks =
        std::make_shared<testing::InlineTaskRunner>();
    testing::InMemoryPreferenceStore preferences;
    Providers registry{
        PlatformServices{std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR), files, tasks},
        &preferences, kPacksRoot};
    // Made here with the test validator instead of being taken from the registry. It shares the
    // registry's installer and library, so an import is visible in registry.library().
    PackActions actions{registry.packInstaller(), registry.library(), *tasks,
                        testing::testValidator()};

    PackActions::Result import(const std::string& archive) {
        return run(
            [&](PackActions::Done done) { actions.importArchive(archive, std::move(done)); });
    }
    std::vector<std::string> installedTitles() {
        std::vector<std::string> titles;
        // Needs a loaded library, so call it after an action or a reload has finished.
        for (const CasePack& pack : registry.library().value().library->installed)
            titles.push_back(pack.manifest.title + " " + pack.manifest.version.toString());
        return titles;
    }
};

TEST_F(PackActionsTest, ImportsInstallsAndReloadsTheLibrary) {
    EXPECT_EQ(import(PackDraft::sample("space-capers", "1.1.0").archive()).text,
              "Space Capers installed \u2014 2 cases.");
    EXPECT_EQ(installedTitles(), std::vector<std::string>{"Space Capers 1.1.0"});

    // A newer version of an installed id replaces it: the message says "updated" and the list
    // still holds one pack.
    EXPECT_EQ(import(PackDraft::sample("space-capers", "1.2.0", 3).archive()).text,
              "Space Capers updated \u2014 3 cases.");
    EXPECT_EQ(installedTitles(), std::vector<std::string>{"Space Capers 1.2.0"});
    EXPECT_EQ(registry.library().value().library->installed[0].cases.size(), 3u);
}

TEST_F(PackActionsTest, LogsARejectedArchiveWithItsDetailAndPassesTheRejectionOn) {
    PackFiles withoutChecksums = PackDraft::sample().sealed();
    // Taken out after sealing, so the missing checksum file is the only thing wrong with the
    // archive.
    std::erase_if(withoutChecksums,
                  [](const auto& file) { return file.first == "checksums.json"; });
    const auto missing =
        failureAs<PackValidationException>(import(packtool::zipPack(withoutChecksums)));
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->reason(), PackRejection::missingFile);

    // This id is reserved for the content that comes with the game, so an otherwise complete pack
    // is refused.
    const auto reserved =
        failureAs<PackValidationException>(import(PackDraft::sample("quillmoor").archive()));
    ASSERT_TRUE(reserved.has_value());

    // The log is read newest first, so the second rejection is at index 0. The bracketed detail
    // appears only where the rejection names one, here the missing file.
    const auto log = registry.packInstaller()->readLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(
        log[0].message,
        "Rejected a pack file: This pack id belongs to content already included with the game.");
    EXPECT_EQ(log[1].message,
              "Rejected a pack file: This pack is missing files it needs. (checksums.json)");
    EXPECT_FALSE(log[1].ok);
}

TEST_F(PackActionsTest, PassesTheInstallersRefusalOn) {
    const std::string archive = PackDraft::sample().archive();
    import(archive);
    // The archive is valid both times; the second import gets past validation and is refused by
    // the installer, hence the other exception type.
    const auto refusal = failureAs<PackInstallException>(import(archive));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message(), "Space Capers 1.2.0 is already installed.");
}

TEST_F(PackActionsTest, RemovesAPackAndReloads) {
    import(PackDraft::sample().archive());
    const auto result =
        run([&](PackActions::Done done) { actions.remove("space-capers", std::move(done)); });
    EXPECT_FALSE(result.error);
    EXPECT_TRUE(installedTitles().empty());
    // A pack's folder is named after its id and version. Checking the disk as well shows that the
    // files are gone, not only the library entry.
    EXPECT_FALSE(files->isDirectory(kPacksRoot / "space-capers_v1.2.0"));
}

TEST_F(PackActionsTest, EveryLibraryLoadRecoversThePacksFolderFirst) {
    // Stands for an install that was cut short. No test code calls recover, so only the reload can
    // have removed the folder.
    files->createDirectories(kPacksRoot / ".staging-space-capers_v1.2.0-1");
    bool reloaded = false;
    registry.library().reload([&] { reloaded = true; });
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(registry.library().value().status, LibraryState::Status::ready);
    EXPECT_FALSE(files->isDirectory(kPacksRoot / ".staging-space-capers_v1.2.0-1"));
}

// Holds the file it plays open until it stops, as a sound player does on Windows.
class FileHoldingPlayer : public SoundPlayer {
public:
    // Keeps a reference to the file system, which must therefore outlive the player.
    explicit FileHoldingPlayer(testing::FaultInjectingFileSystem& files) : files_(files) {}
    void play(const std::filesystem::path& file, double) override {
        files_.holdOpen(file);
        // Remembered because stop is not told which file to release.
        playing_ = file;
    }
    void stop() override { files_.letGo(playing_); }

private:
    testing::FaultInjectingFileSystem& files_;
    std::filesystem::path playing_;
};

// A removal cannot delete a file that is still held open, and this player releases its file only
// in stop, so the removal succeeds only if the sound is stopped first.
TEST(PackActionsWithSound, ThePackWhoseSoundPlayedLastIsRemovedAtOnce) {
    auto files = std::make_shared<testing::FaultInjectingFileSystem>();
    auto tasks = std::make_shared<testing::InlineTaskRunner>();
    testing::InMemoryPreferenceStore preferences;
    PlatformServices platform{std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR), files,
                              tasks};
    // Captures the local `files` by reference; that is sound because `files` is declared before
    // the registry and so destroyed after it.
    platform.soundPlayers = [&files](SoundPlayer::ReleaseMode) {
        return std::make_unique<FileHoldingPlayer>(*files);
    };
    Providers registry{platform, &preferences, kPacksRoot};
    // Installing directly does not go through PackActions, so the library has to be reloaded by
    // hand before the pack can be played from it.
    registry.packInstaller()->install(PackDraft::sample().validated());
    registry.library().reload({});
    registry.audioService().play(registry.library().value().library->installed.at(0), Cue::hint);
    // Proves that the file really is held; otherwise the removal below would succeed without
    // showing anything about the sound.
    ASSERT_THROW(files->removeFile(kPacksRoot / "space-capers_v1.2.0" / "audio" / "hint.wav"),
                 FileSystemError);  // the cue still holds its file

    const auto result = run([&](PackActions::Done done) {
        registry.packActions().remove("space-capers", std::move(done));
    });
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(files->isDirectory(kPacksRoot / "space-capers_v1.2.0"));
    // This is the plain removal entry, not the one that reports files left for the next start.
    EXPECT_EQ(registry.packInstaller()->readLog().front().message,
              "Removed pack space-capers 1.2.0.");
}

TEST(PackActionsWithoutPacksFolder, RefusesImportsAndStillReloadsOnRemove) {
    testing::InMemoryPreferenceStore preferences;
    auto tasks = std::make_shared<testing::InlineTaskRunner>();
    // Without a packs folder the registry has no installer, and the actions must cope with the
    // null pointer.
    Providers registry{
        PlatformServices{std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR),
                         std::make_shared<testing::FaultInjectingFileSystem>(), tasks},
        &preferences, std::nullopt};
    EXPECT_EQ(registry.packInstaller(), nullptr);
    PackActions& actions = registry.packActions();

    // The archive is a good one, so the refusal comes from the missing packs folder and not from
    // validation.
    const auto refusal = failureAs<PackInstallException>(run([&](PackActions::Done done) {
        actions.importArchive(PackDraft::sample().archive(), std::move(done));
    }));
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->message(), "Packs are not supported on this device.");

    // Removing has nothing to do here but must still finish without an error and leave the library
    // loaded.
    EXPECT_FALSE(run([&](PackActions::Done done) {
                     actions.remove("space-capers", std::move(done));
                 }).error);
    EXPECT_EQ(registry.library().value().status, LibraryState::Status::ready);
    EXPECT_TRUE(registry.library().value().library->installed.empty());
}

TEST(ContentApiClient, OffersFivePacksAndNoDownloadsYet) {
    const ContentApiClient client;
    const auto listings = client.catalog();
    ASSERT_EQ(listings.size(), 5u);
    for (const PackListing& listing : listings) {
        EXPECT_EQ(listing.caseCount, 10);
        EXPECT_EQ(listing.ageRange, "6-10");
        // Dereferenced unchecked, so every listing must carry a size.
        EXPECT_GE(*listing.sizeBytes, 26'000'000);
        EXPECT_LE(*listing.sizeBytes, 30'000'000);
    }
    try {
        client.download(listings[0].packId);
        // Reached only if the download returns; an exception of another type would escape the
        // catch and fail the test as well.
        ADD_FAILURE() << "downloaded";
    } catch (const ContentApiException& error) {
        EXPECT_EQ(error.message(),
                  "Pack downloads are not available yet. If Brambleworks sent you a pack file, use "
                  "Add Pack instead.");
    }
}

}  // namespace
}  // namespace snoopwick
