/*
 * Drives a PackInstaller through installs, upgrades, refusals, removals and recovery, and checks
 * what is left in the packs folder. The fixture's file system, clock and installer are shared
 * within a test: a test sets up state by installing or by writing index, log and marker files
 * directly, then reads it back through installed(), readLog() and the folder listing. Records come
 * back in index order, while log entries come back newest first, so front() is the latest message.
 * A separate test covers the text form of the times stored in markers and records.
 */
#include <gtest/gtest.h>

#include "data/packs/pack_install_exception.h"
#include "data/packs/pack_installer.h"
#include "support/fault_injecting_file_system.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using std::chrono::microseconds;
using testing::PackDraft;
using testing::kPacksRoot;

// Keeps the order of the log it is given, so for readLog() index 0 is the newest message.
std::vector<std::string> messagesOf(const std::vector<InstallLogEntry>& log) {
    std::vector<std::string> messages;
    for (const InstallLogEntry& entry : log) messages.push_back(entry.message);
    return messages;
}

// GoogleTest builds a new fixture for each test, so no pack or log entry carries over. Members are
// initialised in the order declared: files and clock must stay above installer, which is
// constructed with them.
class PackInstallerTest : public ::testing::Test {
protected:
    testing::FaultInjectingFileSystem files;
    LocalTime clock = *parseIso8601("2024-06-01T14:03:05.120");
    // The lambda reads the member at each call, so a test that moves clock forward changes the
    // time of later installs.
    PackInstaller installer{files, kPacksRoot, [this] { return clock; }};

    static ValidatedPack pack(const std::string& version,
                              const std::string& packId = "space-capers") {
        return PackDraft::sample(packId, version).validated();
    }
    // Lists plain files as well as folders, which is why index.json and install_log.json appear in
    // the expectations.
    std::vector<std::string> folders() const { return files.list(kPacksRoot); }
    void writeIndex(const std::string& text) { files.writeFile(kPacksRoot / "index.json", text); }
};

TEST_F(PackInstallerTest, InstallsIntoAFolderOfItsOwnAndIndexesIt) {
    EXPECT_EQ(installer.install(pack("1.2.0")), InstallOutcome::installed);

    const auto records = installer.installed();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].packId, "space-capers");
    EXPECT_EQ(records[0].version, "1.2.0");
    EXPECT_EQ(records[0].directory, "space-capers_v1.2.0");
    EXPECT_EQ(records[0].installedAt, clock);
    EXPECT_FALSE(records[0].testSigned);
    EXPECT_EQ(files.readFile(kPacksRoot / "space-capers_v1.2.0/images/cover.png"), "cover picture");
    // The marker's content is the install time, the same moment that the record holds as
    // installedAt.
    EXPECT_EQ(files.readFile(kPacksRoot / "space-capers_v1.2.0/.complete"),
              "2024-06-01T14:03:05.120");
    EXPECT_EQ(messagesOf(installer.readLog()),
              std::vector<std::string>{"Installed Space Capers 1.2.0."});
    // The temporary index must be gone once install returns, since installed() falls back to that
    // name when index.json does not exist.
    EXPECT_FALSE(files.isFile(kPacksRoot / "index.json.tmp"));

    // The signer is overwritten after validation to stand for a test-signed pack. The title stays
    // Space Capers although the id differs, hence the title in the message below.
    ValidatedPack testPack = pack("1.0.0", "moon-mysteries");
    testPack.signer = PackSigner::test;
    installer.install(testPack);
    EXPECT_TRUE(installer.installed().back().testSigned);
    EXPECT_EQ(installer.readLog().front().message, "Installed Space Capers 1.0.0 (test pack).");
}

TEST_F(PackInstallerTest, RefusesVersionsThatAreNotNewerAndLogsWhy) {
    installer.install(pack("1.2.0"));
    const std::string marker = files.readFile(kPacksRoot / "space-capers_v1.2.0/.complete");
    for (const auto& [version, refusal] : std::vector<std::pair<std::string, std::string>>{
             {"1.2.0", "Space Capers 1.2.0 is already installed."},
             {"1.1.0",
              "A newer Space Capers (1.2.0) is already installed, so the older 1.1.0 was not "
              "installed."}}) {
        SCOPED_TRACE(version);
        try {
            installer.install(pack(version));
            // Reached only when install returns normally, which here means that the refusal did
            // not happen.
            ADD_FAILURE() << "installed";
        } catch (const PackInstallException& error) {
            EXPECT_EQ(error.message(), refusal);
        }
        EXPECT_EQ(installer.readLog().front().message, refusal);
        EXPECT_FALSE(installer.readLog().front().ok);
    }
    // Neither a folder for 1.1.0 nor a staging folder may remain after the refusals.
    EXPECT_EQ(folders(),
              (std::vector<std::string>{"index.json", "install_log.json", "space-capers_v1.2.0"}));
    EXPECT_EQ(files.readFile(kPacksRoot / "space-capers_v1.2.0/.complete"), marker);
}

// The unrelated pack goes in first to show that an upgrade replaces just the record and folder
// with the same pack id.
TEST_F(PackInstallerTest, UpgradesAndRemovesTheOlderFolder) {
    installer.install(pack("1.0.0", "moon-mysteries"));
    installer.install(pack("1.1.0"));
    EXPECT_EQ(installer.install(pack("1.2.0")), InstallOutcome::upgraded);

    const auto records = installer.installed();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].packId, "moon-mysteries");
    EXPECT_EQ(records[1].directory, "space-capers_v1.2.0");
    EXPECT_FALSE(files.isDirectory(kPacksRoot / "space-capers_v1.1.0"));
    EXPECT_EQ(installer.readLog().front().message, "Updated Space Capers from 1.1.0 to 1.2.0.");
}

TEST_F(PackInstallerTest, ReplacesARecordWhoseVersionDoesNotParse) {
    files.createDirectories(kPacksRoot / "space-capers_vx");
    writeIndex(R"([{"packId":"space-capers","version":"x","directory":"space-capers_vx"}])");
    // A version that cannot be parsed cannot be compared, so it blocks nothing: even 0.0.1
    // replaces it, counts as an upgrade, and the old folder is removed.
    EXPECT_EQ(installer.install(pack("0.0.1")), InstallOutcome::upgraded);
    EXPECT_EQ(installer.installed().at(0).version, "0.0.1");
    EXPECT_FALSE(files.isDirectory(kPacksRoot / "space-capers_vx"));
}

TEST_F(PackInstallerTest, RefusesATargetOutsideTheStagingFolderAndCleansUp) {
    ValidatedPack hostile = pack("1.2.0");
    // Added after validation, because the validator refuses such a name. The installer has to
    // check each target path itself: from a staging folder in the packs root, two steps up lead
    // outside the root.
    hostile.files.emplace_back("../../escape.json", "{}");
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        try { installer.install(hostile); } catch (const PackInstallException& error) {
            EXPECT_EQ(error.message(), "Unsafe path ../../escape.json");
            throw;
        },
        PackInstallException);
    // The failed install leaves its log entry but no staging folder, and no index either, since
    // nothing was installed before.
    EXPECT_EQ(folders(), std::vector<std::string>{"install_log.json"});
    EXPECT_FALSE(files.isFile("/data/escape.json"));
    // The log gets a general sentence, whereas the exception names the offending path.
    EXPECT_EQ(installer.readLog().front().message,
              "Could not install Space Capers: files could not be saved. Your current packs are "
              "unchanged.");
}

TEST_F(PackInstallerTest, ReadsTheIndexTolerantly) {
    files.createDirectories(kPacksRoot);
    // Entries a and e survive. In b and c the directory is not a plain folder name, d has none,
    // and 7 is not an object. An unknown key, an unreadable date or a testSigned that is not a
    // boolean does not cost e or a its record.
    files.writeFile(kPacksRoot / "index.json.tmp", R"([
        {"packId":"a","version":"1.0.0","directory":"a_v1.0.0","installedAt":"2024-06-01T14:03:05.000001","testSigned":true,"extra":1},
        {"packId":"b","version":"1.0.0","directory":"../b"},
        {"packId":"c","version":"1.0.0","directory":"x/c"},
        {"packId":"d","version":"1.0.0"},
        {"packId":"e","version":"1.0.0","directory":"e_v1.0.0","installedAt":"yesterday","testSigned":"true"},
        7])");
    auto records = installer.installed();  // only the ".tmp" form exists
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].installedAt, *parseIso8601("2024-06-01T14:03:05") + microseconds{1});
    EXPECT_TRUE(records[0].testSigned);
    EXPECT_EQ(records[1].packId, "e");
    EXPECT_FALSE(records[1].testSigned);
    // Writing a record back drops the unknown key and keeps the microseconds.
    EXPECT_EQ(
        records[0].toJson().dump(),
        R"({"packId":"a","version":"1.0.0","directory":"a_v1.0.0","installedAt":"2024-06-01T14:03:05.000001","testSigned":true})");

    // The three texts are torn JSON, an object and a string, none of them a list. The ".tmp" file
    // still holds two good records, but it is not consulted once index.json exists, even a broken
    // one.
    for (const char* broken : {"{", "{}", "\"index\""}) {
        writeIndex(broken);
        EXPECT_TRUE(installer.installed().empty()) << broken;
    }
}

TEST_F(PackInstallerTest, KeepsTheNewestHundredLogEntriesAndReadsThemNewestFirst) {
    // Even numbers are logged as ok, so entry 101 is a failure. One entry more than the limit
    // pushes out entry 1 and leaves 2 to 101.
    for (int i = 1; i <= 101; ++i) installer.log("entry " + std::to_string(i), i % 2 == 0);
    const auto log = installer.readLog();
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.front().message, "entry 101");
    EXPECT_FALSE(log.front().ok);
    EXPECT_EQ(log.back().message, "entry 2");
    EXPECT_EQ(Json::parse(files.readFile(kPacksRoot / "install_log.json")).size(), 100u);

    // The file stores the oldest entry first and readLog() reverses it. An entry without a message
    // is dropped, while a missing "ok" reads as true and an unreadable time is tolerated.
    files.writeFile(
        kPacksRoot / "install_log.json",
        R"([{"message":"no ok","at":"soon"},{"message":"bad","ok":false},{"ok":true}])");
    const auto tolerant = installer.readLog();
    ASSERT_EQ(tolerant.size(), 2u);
    EXPECT_EQ(tolerant[1].message, "no ok");
    EXPECT_TRUE(tolerant[1].ok);
    EXPECT_FALSE(tolerant[0].ok);
}

TEST_F(PackInstallerTest, RemovesAPackAndIgnoresUnknownIds) {
    installer.install(pack("1.2.0"));
    installer.remove("moon-mysteries");
    // Still just the install entry: removing an unknown id logs nothing.
    EXPECT_EQ(installer.readLog().size(), 1u);

    installer.remove("space-capers");
    EXPECT_TRUE(installer.installed().empty());
    EXPECT_FALSE(files.isDirectory(kPacksRoot / "space-capers_v1.2.0"));
    EXPECT_EQ(installer.readLog().front().message, "Removed pack space-capers 1.2.0.");
}

TEST_F(PackInstallerTest, RecoverKeepsOnlyCompleteNamedPacks) {
    installer.install(pack("1.0.0", "moon-mysteries"));
    installer.install(pack("1.2.0"));
    // Without its marker the pack counts as incomplete, even though its record and its other files
    // are still there.
    files.removeFile(kPacksRoot / "moon-mysteries_v1.0.0/.complete");
    files.createDirectories(kPacksRoot / ".staging-space-capers_v1.3.0-1717243385120000/cases");
    // A folder that no index record names is removed, unlike the plain file below.
    files.createDirectories(kPacksRoot / "leftover_v0.1.0");
    files.writeFile(kPacksRoot / "notes.txt", "a file is left alone");

    installer.recover();
    EXPECT_EQ(installer.installed().size(), 1u);
    EXPECT_EQ(folders(), (std::vector<std::string>{"index.json", "install_log.json", "notes.txt",
                                                   "space-capers_v1.2.0"}));
    // Newest first: the incomplete pack was reported before the cleanup message was written.
    const auto log = messagesOf(installer.readLog());
    EXPECT_EQ(
        std::vector<std::string>(log.begin(), log.begin() + 2),
        (std::vector<std::string>{"Cleaned up an interrupted pack install.",
                                  "Removed moon-mysteries 1.0.0: its files were incomplete."}));
}

TEST_F(PackInstallerTest, RecoverRebuildsAnUnreadableIndexInsteadOfDeletingEveryPack) {
    installer.install(pack("1.0.0", "moon-mysteries"));
    // Gives the two markers times one hour apart.
    clock += std::chrono::hours{1};
    installer.install(pack("1.2.0"));
    files.createDirectories(kPacksRoot / "space-capers_v1.1.0");  // an older leftover without a marker
    files.createDirectories(kPacksRoot / ".staging-space-capers_v1.3.0-1717243385120000");
    // Read as an empty list, this index would leave both installed packs unnamed, and the cleanup
    // of unnamed folders would delete them. Recovery has to rebuild the records from the folders
    // with a marker before it removes the rest.
    writeIndex("[{\"packId\": \"moon-myst");  // torn by something outside the game

    installer.recover();
    const auto records = installer.installed();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].directory, "moon-mysteries_v1.0.0");
    EXPECT_EQ(records[1].directory, "space-capers_v1.2.0");
    EXPECT_EQ(folders(),
              (std::vector<std::string>{"index.json", "install_log.json", "moon-mysteries_v1.0.0",
                                        "space-capers_v1.2.0"}));
    // Index 1, because recovery logs one more entry after the rebuild.
    EXPECT_EQ(
        messagesOf(installer.readLog())[1],
        "The list of installed packs could not be read, so it was rebuilt from the pack folders.");
}

TEST(LocalTime, WritesMillisecondsAndMicrosecondsOnlyWhenNotZero) {
    const LocalTime base = *parseIso8601("2024-06-01T14:03:05");
    // The fraction has three digits when the time falls on a whole millisecond, zero included, and
    // six otherwise: 120,000 microseconds give .120, and 120,007 give .120007.
    EXPECT_EQ(toIso8601(base), "2024-06-01T14:03:05.000");
    EXPECT_EQ(toIso8601(base + microseconds{120'000}), "2024-06-01T14:03:05.120");
    EXPECT_EQ(toIso8601(base + microseconds{120'007}), "2024-06-01T14:03:05.120007");
    // Reading is more lenient than writing: a space may replace the T, seconds may be left out,
    // and a date alone means midnight.
    EXPECT_EQ(parseIso8601("2024-06-01 14:03:05.120007"), base + microseconds{120'007});
    EXPECT_EQ(parseIso8601("2024-06-01"), *parseIso8601("2024-06-01T00:00"));
    // Ranges are checked against the calendar, so 30 February and hour 24 are refused, as is a
    // decimal point with no digits after it.
    for (const char* bad :
         {"", "2024-13-01", "2024-02-30T00:00", "2024-06-01T24:00", "2024-06-01T14:03:05.", "soon"})
        EXPECT_EQ(parseIso8601(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace snoopwick
