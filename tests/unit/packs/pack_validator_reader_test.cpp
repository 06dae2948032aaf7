// Archives as other zip tools write them: what libzip can read passes, an entry that it cannot read
// is refused by name with the reader's reason, and stored files are shared with the archive.
#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

#include "support/foreign_archives.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using testing::PackDraft;
using testing::rejectionOf;
using testing::sampleWithEntry;
using testing::sampleZippedWith;
using testing::ZipEntrySpec;

TEST(PackValidatorReader, AcceptsEveryMethodThatTheReaderKnows) {
    // Each method gets a sample pack zipped entirely with it, and the validator is expected to
    // give no rejection at all. The trace puts the method number into a failure message, since the
    // loop runs the same line for every method.
    for (const std::int32_t method : {ZIP_CM_STORE, ZIP_CM_DEFLATE, ZIP_CM_BZIP2}) {
        SCOPED_TRACE(method);
        // Bzip2 is an optional part of a libzip build. Where the linked library cannot compress
        // with a method, the test could not make the archive, so that method is skipped instead of
        // failing.
        if (!zip_compression_method_supported(method, /*compress=*/1)) continue;
        EXPECT_EQ(rejectionOf(sampleZippedWith(method)), std::nullopt);
    }
}

struct UnreadableArchive {
    const char* label;
    // A function rather than finished bytes, so that the archive is made inside the loop, after
    // the label has been put on the trace.
    std::function<std::string()> archive;
    PackRejection reason;
    std::string detail;
};

TEST(PackValidatorReader, RefusesAnEntryThatCannotBeReadByNameAndReason) {
    // The inner lambda copies the name and the change, because it is called long after this one
    // has returned; captures by reference would dangle.
    const auto withEntry = [](const char* name, std::function<void(ZipEntrySpec&)> change) {
        return [=] { return sampleWithEntry(name, change); };
    };
    // Each expected detail is the entry's name, a colon and libzip's own error text, compared in
    // full. Different wording in another libzip would therefore fail these rows.
    const std::vector<UnreadableArchive> cases = {
        {"Deflate64", withEntry("audio_map.json", [](ZipEntrySpec& e) { e.method = 9; }),
         PackRejection::notZip, "audio_map.json: Compression method not supported"},
        {"LZMA", withEntry("cases/case_002.json", [](ZipEntrySpec& e) { e.method = 14; }),
         PackRejection::notZip, "cases/case_002.json: Compression method not supported"},
        {"an entry marked as encrypted",
         withEntry("images/cover.png", [](ZipEntrySpec& e) { e.encrypted = true; }),
         PackRejection::notZip, "images/cover.png: No password provided"},
        {"AES-256 with a password", [] { return sampleZippedWith(ZIP_CM_DEFLATE, ZIP_EM_AES_256); },
         PackRejection::notZip, "manifest.json: No password provided"},
        {"a CRC that does not match",
         withEntry("images/badge.png", [](ZipEntrySpec& e) { e.crc = 0xDEADBEEF; }),
         PackRejection::checksumMismatch, "images/badge.png: CRC error"},
        {"a link whose target cannot be read",
         withEntry("audio/hint.wav",
                   [](ZipEntrySpec& e) {
                       // The octal mode is the symbolic link type (0120000) plus the permissions
                       // 0777.
                       e.unixMode = 0120777;
                       // The target of a link is the entry's data, so a method that the reader
                       // does not know hides it. The refusal is then the reader's, not the
                       // unsafePath that a readable link gets.
                       e.method = 9;
                   }),
         PackRejection::notZip, "audio/hint.wav: Compression method not supported"},
    };
    for (const UnreadableArchive& c : cases) {
        SCOPED_TRACE(c.label);
        const auto rejection = rejectionOf(c.archive());
        // Must stop here when there is no rejection, because the next lines dereference it.
        ASSERT_TRUE(rejection.has_value());
        EXPECT_EQ(nameOf(rejection->reason()), nameOf(c.reason));
        EXPECT_EQ(rejection->detail(), c.detail);
    }
}

TEST(PackValidatorReader, RefusesADamagedDeflateStreamAsUnreadable) {
    const auto rejection = rejectionOf(sampleWithEntry("images/cover.png", [](ZipEntrySpec& e) {
        e.method = 8;
        // A deflate block starts with three header bits, read from the lowest bit up. In 0xFF they
        // are all ones, which gives the reserved block type 3, so decoding fails at the very first
        // block.
        e.data = std::string(64, '\xFF');
    }));
    ASSERT_TRUE(rejection.has_value());
    EXPECT_EQ(rejection->reason(), PackRejection::notZip);
    // Only the name in front is fixed; the reader's text after it may vary.
    EXPECT_TRUE(rejection->detail()->starts_with("images/cover.png: ")) << *rejection->detail();
}

TEST(PackValidatorReader, StoredFilesAreSharedWithTheArchiveAndOutliveIt) {
    const PackFiles sealed = PackDraft::sample().sealed();
    SharedBytes archive(PackDraft::sample().archive());  // pictures stored, the rest deflated
    // The bounds are noted while the test still holds the archive. Later they are only compared as
    // addresses, never read through.
    const char* const archiveBegin = archive.data();
    const char* const archiveEnd = archive.data() + archive.size();
    const ValidatedPack pack = testing::testValidator().validate(archive);
    // Gives up the test's own handle. The reads below are valid only if the pack's files keep the
    // archive's memory alive themselves.
    archive = SharedBytes();

    ASSERT_EQ(pack.files.size(), sealed.size());
    for (const auto& [name, bytes] : pack.files) {
        SCOPED_TRACE(name);
        const auto original =
            std::find_if(sealed.begin(), sealed.end(),
                         [&name = name](const auto& file) { return file.first == name; });
        ASSERT_NE(original, sealed.end());
        EXPECT_EQ(bytes, original->second);
        // An address within the archive means that the bytes are a view of it and not a copy. That
        // can work only for stored entries; deflated ones have to be unpacked into memory of their
        // own.
        const bool insideArchive = bytes.data() >= archiveBegin && bytes.data() < archiveEnd;
        EXPECT_EQ(insideArchive, name.ends_with(".png"));
    }
}

TEST(PackValidatorReader, KeepsExactlyTheBytesOfAnEntryThatDeclaresMore) {
    const PackFiles sealed = PackDraft::sample().sealed();
    const auto audioMap = std::find_if(sealed.begin(), sealed.end(), [](const auto& file) {
        return file.first == "audio_map.json";
    });
    const ValidatedPack pack =
        testing::testValidator().validate(sampleWithEntry("audio_map.json", [&](ZipEntrySpec& e) {
            e.deflate = true;
            // The header now promises a million bytes more than the deflate stream yields. The
            // pack must still pass, and the file must end where the stream ends, without padding
            // up to the declared size.
            e.declaredSize = static_cast<std::uint32_t>(e.data.size() + 1'000'000);
        }));
    const auto kept = std::find_if(pack.files.begin(), pack.files.end(),
                                   [](const auto& file) { return file.first == "audio_map.json"; });
    ASSERT_NE(kept, pack.files.end());
    EXPECT_EQ(kept->second, audioMap->second);
}

}  // namespace
}  // namespace snoopwick
