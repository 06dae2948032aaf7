/*
 * Runs the packtool commands in process, on real files in temporary folders, and checks exit
 * status, output and what is left on disk. Keys and archives made by one command are fed to the
 * next, so a test covers the round trip from folder to signed archive to verdict. A refusal gives
 * status 1; verify prints its reason to the output stream, while build prints it to the error
 * stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "commands.h"
#include "platform/std/local_file_system.h"
#include "support/temp_dir.h"
#include "support/test_pack.h"
#include "support/zip_builder.h"

namespace snoopwick {
namespace {

const std::string kSamplePack = std::string(SNOOPWICK_FIXTURES_DIR) + "/sample_pack";
const std::string kDevelopmentKey =
    std::string(SNOOPWICK_SOURCE_DIR) + "/tools/packtool/dev_key/development_private_key.pem";

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

// Calls the command through its function pointer with string streams in place of the console, so
// that the tests can compare the exact text.
CommandRun run(int (*command)(const packtool::Args&, std::ostream&, std::ostream&),
               const packtool::Args& args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(PackCommands, BuildsTheSamplePackReproduciblyAndVerifiesIt) {
    testing::TempDir dir;
    const std::string first = (dir.path() / "first.zip").string();
    const std::string second = (dir.path() / "second.zip").string();
    // Stops the test on failure, since everything after it reads the archives.
    ASSERT_EQ(run(packtool::build, {kSamplePack, "--key", kDevelopmentKey, "-o", first}).status, 0);
    ASSERT_EQ(run(packtool::build, {kSamplePack, "--key", kDevelopmentKey, "-o", second}).status,
              0);
    LocalFileSystem files;
    // Same folder and same key must give the same bytes, so nothing that differs between two runs,
    // such as the time or the file name, may get into the archive.
    EXPECT_EQ(files.readFile(first), files.readFile(second));

    // The default build trusts the development key.
    const CommandRun verified = run(packtool::verify, {first});
    EXPECT_EQ(verified.status, 0);
    EXPECT_EQ(verified.out, "OK: Space Capers 1.0.0, 3 cases\n");

    // The archive is unchanged; only the key it is checked against differs, so the signature is
    // the one thing that can fail.
    const CommandRun otherKey =
        run(packtool::verify, {first, "--public-key", testing::testPublicKeyBase64()});
    EXPECT_EQ(otherKey.status, 1);
    EXPECT_EQ(otherKey.out,
              "badSignature: This pack signature is not valid, so it cannot be installed.\n");
}

TEST(PackCommands, SignsWithANewKeyFromKeygen) {
    testing::TempDir dir;
    const std::string key = (dir.path() / "release.pem").string();
    const CommandRun generated = run(packtool::keygen, {key});
    ASSERT_EQ(generated.status, 0);
    // Cuts the last character off the output, so that the rest can be passed on as the value of
    // --public-key.
    const std::string publicKey = generated.out.substr(0, generated.out.size() - 1);
    EXPECT_EQ(publicKey.size(), 44u);
    // The same path a second time. Had this run replaced the file, the pack built below would be
    // signed with another key and would not match the public key kept from the first run.
    EXPECT_EQ(run(packtool::keygen, {key}).status, 1) << "an existing key must never be replaced";

    const std::string archive = (dir.path() / "pack.zip").string();
    ASSERT_EQ(run(packtool::build, {kSamplePack, "--key", key, "-o", archive}).status, 0);
    EXPECT_EQ(run(packtool::verify, {archive, "--public-key", publicKey}).status, 0);
    // Without --public-key the development key is the trusted one, and this pack was not signed
    // with it.
    EXPECT_EQ(run(packtool::verify, {archive}).status, 1);
}

TEST(PackCommands, BuildWritesNothingForAFolderTheGameWouldRefuse) {
    testing::TempDir dir;
    // Works on a copy, so that the stray file never lands in the shared fixture.
    std::filesystem::copy(kSamplePack, dir.path() / "pack",
                          std::filesystem::copy_options::recursive);
    // The leading dot makes the name unsafe, just as .hidden is for the path check.
    dir.write("pack/.DS_Store", "junk");
    const std::string archive = (dir.path() / "pack.zip").string();
    const CommandRun refused = run(
        packtool::build, {(dir.path() / "pack").string(), "--key", kDevelopmentKey, "-o", archive});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("unsafePath"), std::string::npos) << refused.err;
    // The refusal has to come before any output file exists, or half a pack could be left behind.
    EXPECT_FALSE(std::filesystem::exists(archive));
}

TEST(PackCommands, VerifyNamesTheReasonForHostileArchives) {
    testing::TempDir dir;
    // Pairs the bytes of an archive with the start of the expected verdict. The cases are a path
    // that climbs out of the pack, a symbolic link, text that is no zip, and a wrong checksum: 7
    // is not the CRC-32 of "abc", which is 0x352441C2.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {testing::ZipBuilder().add("a.json", "{}").add("../../evil.json", "{}").build(),
         "unsafePath: This pack contains files in unsafe locations, so it was blocked. "
         "(../../evil.json)\n"},
        {testing::ZipBuilder()
             .add(testing::ZipEntrySpec{
                 .name = "cover.png", .data = "/etc/passwd", .unixMode = 0120777})
             .build(),
         "unsafePath: This pack contains files in unsafe locations, so it was blocked. "
         "(cover.png)\n"},
        {"not a zip at all", "notZip: This is not a readable Investigation Pack (.zip) file.\n"},
        {testing::ZipBuilder()
             .add(testing::ZipEntrySpec{.name = "a.txt", .data = "abc", .crc = 7})
             .build(),
         "checksumMismatch: This pack is damaged or was changed (checksum mismatch). "
         "(a.txt: CRC error)\n"},
    };
    for (const auto& [archive, expected] : cases) {
        const auto path = dir.write("hostile.zip", archive);
        const CommandRun verdict = run(packtool::verify, {path.string()});
        EXPECT_EQ(verdict.status, 1);
        // Compares only the beginning, so verify may print more after it. Output that is too short
        // still fails, because substr then returns less than the expected text.
        EXPECT_EQ(verdict.out.substr(0, expected.size()), expected);
    }
}

}  // namespace
}  // namespace snoopwick
