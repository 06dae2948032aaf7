// Archives that are refused before their content is looked at: zip structure, names, sizes.
#include <gtest/gtest.h>

#include <functional>

#include "support/test_pack.h"
#include "support/zip_builder.h"

namespace snoopwick {
namespace {

using testing::PackDraft;
using testing::rejectionOf;
using testing::ZipBuilder;
using testing::ZipEntrySpec;

constexpr std::uint32_t kMiB = 1 << 20;

// Builds an archive with count files and two folder entries around them, so manyFiles(400) has 402
// entries. That lets the tests tell a limit on files from a limit on entries.
std::string manyFiles(int count) {
    ZipBuilder zip;
    zip.addDirectory("notes/");
    for (int i = 0; i < count; ++i) zip.add("notes/n" + std::to_string(i) + ".txt", "x");
    zip.addDirectory("more/");
    return zip.build();
}

// One archive and the refusal it must cause. The archive is a function, so the big ones are built
// when their turn comes and not held together. An empty detail means that the rejection must carry
// none.
struct RefusedArchive {
    const char* label;
    std::function<std::string()> archive;
    PackRejection reason;
    std::optional<std::string> detail;
};

TEST(PackValidatorArchive, RefusesHostileArchivesWithReasonAndDetail) {
    const std::vector<RefusedArchive> cases = {
        {"not a zip",
         [] { return std::string("PK\x03\x04 but nothing else"); },
         PackRejection::notZip,
         {}},
        {"empty file", [] { return std::string(); }, PackRejection::notZip, {}},
        {"only folders",
         [] { return ZipBuilder().addDirectory("a/").addDirectory("a/b/").build(); },
         PackRejection::notZip,
         {}},
        {"401 files", [] { return manyFiles(401); }, PackRejection::tooManyFiles, {}},
        {"traversal",
         [] { return ZipBuilder().add("a.json", "{}").add("a/../../b.json", "{}").build(); },
         PackRejection::unsafePath, "a/../../b.json"},
        {"absolute", [] { return ZipBuilder().add("/etc/b.json", "{}").build(); },
         PackRejection::unsafePath, "/etc/b.json"},
        {"backslash", [] { return ZipBuilder().add("a\\b.json", "{}").build(); },
         PackRejection::unsafePath, "a\\b.json"},
        {"drive letter", [] { return ZipBuilder().add("c:b.json", "{}").build(); },
         PackRejection::unsafePath, "c:b.json"},
        {"hidden", [] { return ZipBuilder().add(".hidden", "x").build(); },
         PackRejection::unsafePath, ".hidden"},
        {"unsafe folder entry",
         [] { return ZipBuilder().add("a.json", "{}").addDirectory("../").build(); },
         PackRejection::unsafePath, "../"},
        {"device name", [] { return ZipBuilder().add("images/con.png", "x").build(); },
         PackRejection::unsafePath, "images/con.png"},
        {"symbolic link with a harmless name",
         [] {
             // The name would pass, so the refusal must come from the mode: octal 0120000 marks a
             // symbolic link and 0777 its permissions. The data of such an entry is the link's
             // target.
             return ZipBuilder()
                 .add("a.json", "{}")
                 .add(ZipEntrySpec{.name = "images/cover.png",
                                   .data = "../../../etc/passwd",
                                   .unixMode = 0120777})
                 .build();
         },
         PackRejection::unsafePath, "images/cover.png"},
        {"no extension", [] { return ZipBuilder().add("README", "x").build(); },
         PackRejection::unsupportedFile, "README"},
        {"gif", [] { return ZipBuilder().add("cover.gif", "x").build(); },
         PackRejection::unsupportedFile, "cover.gif"},
        {"dot in a folder name",
         [] { return ZipBuilder().add("a.json", "{}").add("release.notes/readme", "x").build(); },
         PackRejection::unsupportedFile, "release.notes/readme"},
        {"declares more than 25 MiB",
         [] {
             // One byte over the limit for a single file. The data is a single byte, so it is the
             // declared size that gets refused.
             return ZipBuilder()
                 .add(ZipEntrySpec{.name = "big.wav", .data = "x", .declaredSize = 25 * kMiB + 1})
                 .build();
         },
         PackRejection::tooLarge, "big.wav"},
        {"inflates past its declared size",
         [] {
             // The reverse case: 100,000 bytes come out of an entry that declares 10, so inflating
             // must stop at the declared size and not trust it as a fact about the data.
             return ZipBuilder()
                 .add(ZipEntrySpec{.name = "liar.txt",
                                   .data = std::string(100'000, 'a'),
                                   .deflate = true,
                                   .declaredSize = 10})
                 .build();
         },
         PackRejection::tooLarge, "liar.txt"},
        {"stored entry longer than declared",
         [] {
             // The same rule without compression: ten bytes are stored where four are declared.
             return ZipBuilder()
                 .add(ZipEntrySpec{.name = "liar.png", .data = "0123456789", .declaredSize = 4})
                 .build();
         },
         PackRejection::tooLarge, "liar.png"},
        {"small archive inflating to more than the total bound",
         [] {
             // Each file's 17 MiB is within the 25 MiB allowed for one file, so it is the sum of
             // 34 MiB that is refused, on reaching b.wav. Zeros deflate to very little, which
             // keeps the archive small. The 200 MiB pack in the last test is accepted, so this
             // bound is not one fixed size.
             const std::string zeros(17 * kMiB, '\0');
             return ZipBuilder()
                 .add(ZipEntrySpec{.name = "a.wav", .data = zeros, .deflate = true})
                 .add(ZipEntrySpec{.name = "b.wav", .data = zeros, .deflate = true})
                 .build();
         },
         PackRejection::tooLarge, "b.wav"},
        {"duplicate name",
         [] { return ZipBuilder().add("a.json", "{}").add("a.json", "{}").build(); },
         PackRejection::unsafePath, "duplicate a.json"},
        {"names differing only in letter case",
         [] { return ZipBuilder().add("Readme.txt", "1").add("README.txt", "2").build(); },
         PackRejection::unsafePath, "duplicate README.txt"},
        {"two top folders keep their names",
         [] { return ZipBuilder().add("one/manifest.json", "{}").add("two/x.txt", "x").build(); },
         PackRejection::missingManifest,
         {}},
    };
    for (const RefusedArchive& c : cases) {
        SCOPED_TRACE(c.label);
        const auto rejection = rejectionOf(c.archive());
        // Ends the test at the first archive that is accepted, since the lines below need a
        // rejection to look at.
        ASSERT_TRUE(rejection.has_value());
        // Comparing names instead of enum values makes a failure print readable reasons.
        EXPECT_EQ(nameOf(rejection->reason()), nameOf(c.reason));
        EXPECT_EQ(rejection->detail(), c.detail);
    }
}

TEST(PackValidatorArchive, ChecksEveryNameBeforeInflatingAnything) {
    // The second entry's data is damaged, yet the unsafe third name is what is reported.
    const std::string archive = ZipBuilder()
                                    .add("a.json", "{}")
                                    .add(ZipEntrySpec{.name = "b.txt", .data = "data", .crc = 1})
                                    .add("../c.json", "{}")
                                    .build();
    // A reader that went entry by entry would meet the wrong checksum of b.txt before it saw the
    // third name.
    EXPECT_EQ(rejectionOf(archive)->reason(), PackRejection::unsafePath);
}

TEST(PackValidatorArchive, FourHundredFilesAndFoldersPassTheCount) {
    // The missing manifest is noticed after the count, so this reason proves that 400 files
    // passed. The two folder entries did not add to the number.
    EXPECT_EQ(rejectionOf(manyFiles(400))->reason(), PackRejection::missingManifest);
}

TEST(PackValidatorArchive, ReadsFilesUnderOneTopFolderAsIfAtTheRoot) {
    ZipBuilder zip;
    zip.addDirectory("space-capers/");
    // The prefix is added after sealing, so the names in checksums.json do not have it. The pack
    // can pass only if the validator strips the folder before it compares names.
    for (const auto& [name, bytes] : PackDraft::sample().sealed())
        zip.add("space-capers/" + name, bytes);
    const ValidatedPack pack = testing::testValidator().validate(zip.build());
    EXPECT_EQ(pack.files.front().first, "manifest.json");
    EXPECT_EQ(pack.manifest.packId, "space-capers");
}

TEST(PackValidatorArchive, SizeLimitOfTheWholeArchiveIsInclusive) {
    // These bytes are no zip either, yet the reason is the size: the length is checked before the
    // structure.
    const auto tooLarge = rejectionOf(std::string(PackValidator::kMaxArchiveBytes + 1, 'x'));
    EXPECT_EQ(tooLarge->reason(), PackRejection::tooLarge);
    EXPECT_EQ(tooLarge->detail(), std::nullopt);

    // A real pack padded with listed text files to exactly 200 MiB is accepted. Digests and the
    // signature have fixed lengths, so the padding changes only the lengths of the pad files.
    const auto build = [](std::size_t padding) {
        // Spreads the padding over eight files, filling each up to the 25 MiB limit before the
        // next. Padding of 60 MiB gives files of 25, 25 and 10 MiB and five empty ones. Eight
        // files hold 200 MiB, more than the padding can ever need. Empty ones are still added, so
        // the number and names of the entries never change.
        PackDraft draft = PackDraft::sample();
        for (int i = 0; i < 8; ++i) {
            const std::size_t size = std::min<std::size_t>(padding, 25 * kMiB);
            draft.set("pad/" + std::to_string(i) + ".txt", std::string(size, 'p'));
            padding -= size;
        }
        ZipBuilder zip;
        for (auto& [name, bytes] : draft.sealed()) zip.add(name, std::move(bytes));
        return zip.build();
    };
    // build(0) measures what the pack takes without padding. The rest of the limit is filled with
    // padding, which works because each padding byte adds exactly one byte to the archive.
    const std::string archive = build(PackValidator::kMaxArchiveBytes - build(0).size());
    // Guards that arithmetic: were the archive a byte short, the acceptance below would say
    // nothing about the limit itself.
    ASSERT_EQ(archive.size(), PackValidator::kMaxArchiveBytes);
    EXPECT_EQ(rejectionOf(archive), std::nullopt);
}

}  // namespace
}  // namespace snoopwick
