// Signed packs whose content breaks a rule: manifest, checksums, signature, cases, pictures,
// sounds.
#include <gtest/gtest.h>

#include <functional>

#include "pack_builder.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/test_pack.h"

namespace snoopwick {
namespace {

using testing::PackDraft;
using testing::rejectionOf;

// Changes one file of an already sealed pack, so that checksums or signature no longer fit.
PackFiles tampered(PackFiles files, const std::string& name,
                   const std::function<void(std::string&)>& change) {
    // The files are a copy, so the caller's pack stays as it was. When no file has the given name,
    // nothing changes and nothing is reported, so the name must be spelled exactly.
    for (auto& [fileName, bytes] : files) {
        if (fileName == name) change(bytes);
    }
    return files;
}

PackFiles without(PackFiles files, const std::string& name) {
    std::erase_if(files, [&](const auto& file) { return file.first == name; });
    return files;
}

// Edits the manifest as JSON and writes it back without signing again. The old signature stays
// unless the edit replaces it, so a case built this way shows which check comes before the
// signature.
PackFiles withManifest(PackFiles files, const std::function<void(Json&)>& edit) {
    return tampered(std::move(files), "manifest.json", [&](std::string& bytes) {
        Json json = Json::parse(bytes);
        edit(json);
        bytes = json.dump();
    });
}

// Decodes the signature of a fresh sample, changes its raw bytes and encodes it again. The rest of
// the manifest stays as signed, so the signature itself is the one thing wrong.
PackFiles withSignatureBytes(const std::function<void(std::string&)>& change) {
    return withManifest(PackDraft::sample().sealed(), [&](Json& manifest) {
        std::string signature = *base64::decode(manifest["signature"].get<std::string>());
        change(signature);
        manifest["signature"] = base64::encode(signature);
    });
}

// Adds the group order L of Ed25519 to S (the second half of the signature): the same point, but
// a non-canonical encoding that RFC 8032 requires verifiers to refuse.
void makeNonCanonical(std::string& signature) {
    // Stored with the lowest byte first, like S itself, so the addition below can run from index 0
    // upwards.
    static constexpr unsigned char kOrder[32] = {0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58,
                                                 0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
                                                 0,    0,    0,    0,    0,    0,    0,    0,
                                                 0,    0,    0,    0,    0,    0,    0,    0x10};
    unsigned carry = 0;
    for (int i = 0; i < 32; ++i) {
        // The cast keeps bytes from 0x80 up from turning negative where char is signed. For
        // example, 0xF0 + 0xED with no carry is 0x1DD: 0xDD is stored and 1 is carried on.
        const unsigned sum = static_cast<unsigned char>(signature[32 + i]) + kOrder[i] + carry;
        signature[32 + i] = static_cast<char>(sum & 0xFF);
        // No carry is left after the last byte: a valid S is below L, and L is below 2^253, so the
        // sum fits in 32 bytes.
        carry = sum >> 8;
    }
}

// A list of pack files and the refusal it must cause. Unlike the archive tests, each case yields
// files that are zipped properly, so the refusal has to come from the content.
struct RefusedPack {
    const char* label;
    std::function<PackFiles()> files;
    PackRejection reason;
    std::optional<std::string> detail;
};

// Applies the change before sealing, so the checksums and signature fit the changed files. The
// cases that use it can then fail only for the rule they break, whereas tampered() leaves the seal
// out of date.
PackFiles sealedSample(const std::function<void(PackDraft&)>& change) {
    PackDraft draft = PackDraft::sample();
    change(draft);
    return draft.sealed();
}

TEST(PackValidatorContent, AcceptsASignedPack) {
    const ValidatedPack pack = PackDraft::sample().validated();
    EXPECT_EQ(pack.manifest.packId, "space-capers");
    EXPECT_EQ(pack.manifest.version, (SemVer{1, 2, 0}));
    EXPECT_EQ(pack.signer, PackSigner::production);
    ASSERT_EQ(pack.cases.size(), 2u);
    EXPECT_EQ(pack.cases[1].caseId, "case-2");
    EXPECT_EQ(pack.cases[1].number, 2);
    // The draft already contains the manifest, so sealing adds a single file.
    EXPECT_EQ(pack.files.size(), PackDraft::sample().files.size() + 1);  // and checksums.json
    EXPECT_EQ(pack.files.front().first, "manifest.json");
}

TEST(PackValidatorContent, RefusesBrokenPacksWithReasonAndDetail) {
    const std::vector<RefusedPack> cases = {
        {"no manifest",
         [] { return without(PackDraft::sample().sealed(), "manifest.json"); },
         PackRejection::missingManifest,
         {}},
        {"manifest is not JSON",
         [] {
             // An opening brace alone is unfinished JSON. The detail then names just the file,
             // without the parser's own message.
             return tampered(PackDraft::sample().sealed(), "manifest.json",
                             [](std::string& b) { b = "{"; });
         },
         PackRejection::invalidJson, "manifest.json"},
        {"manifest with a number too large for a double",
         [] {
             // Position 1 is just after the opening brace, so the new member comes first and the
             // text stays well formed. A double ends near 1.8E308, so 1E999 has no finite value.
             return tampered(PackDraft::sample().sealed(), "manifest.json",
                             [](std::string& b) { b.insert(1, R"("size": 1E999, )"); });
         },
         PackRejection::invalidJson, "manifest.json"},
        {"manifest nested deeper than any file the game writes",
         [] {
             // The 64 nested arrays are balanced, valid JSON. It is the depth that gets refused,
             // before a deeply nested file can cost the reader stack space.
             return tampered(PackDraft::sample().sealed(), "manifest.json", [](std::string& b) {
                 b.insert(1, "\"extra\": " + std::string(64, '[') + std::string(64, ']') + ", ");
             });
         },
         PackRejection::invalidJson, "manifest.json"},
        {"manifest without a title",
         [] {
             // This edit also makes the signature stale, but the reason is invalidJson, so the
             // manifest's fields are checked before its signature.
             return withManifest(PackDraft::sample().sealed(), [](Json& m) { m.erase("title"); });
         },
         PackRejection::invalidJson, "manifest \"title\" must be a non-empty string"},
        {"reserved id",
         [] { return PackDraft::sample("quillmoor").sealed(); },
         PackRejection::reservedPack,
         {}},
        {"no checksums.json",
         [] { return without(PackDraft::sample().sealed(), "checksums.json"); },
         PackRejection::missingFile, "checksums.json"},
        {"checksum files not an object",
         [] {
             // Valid JSON of the wrong shape: a list where an object from names to digests is
             // needed. The detail names the field, not the file.
             return tampered(PackDraft::sample().sealed(), "checksums.json",
                             [](std::string& b) { b = R"({"files":[]})"; });
         },
         PackRejection::invalidJson, "checksums.files"},
        {"checksum entry not text",
         [] {
             return tampered(PackDraft::sample().sealed(), "checksums.json",
                             [](std::string& b) { b = R"({"files":{"a":1}})"; });
         },
         PackRejection::invalidJson, "checksums entry"},
        {"manifest content hash of another listing",
         [] {
             // The text has the length of a real digest, so it is the comparison that fails and
             // not the format. The mismatch is reported ahead of the signature, which no longer
             // fits either.
             return withManifest(PackDraft::sample().sealed(),
                                 [](Json& m) { m["contentHash"] = std::string(64, 'a'); });
         },
         PackRejection::checksumMismatch, "contentHash"},
        {"listing's own content hash disagrees",
         [] {
             // Here the manifest is untouched and the listing contradicts itself, so its own copy
             // of the hash must be checked as well.
             return tampered(PackDraft::sample().sealed(), "checksums.json", [](std::string& b) {
                 Json json = Json::parse(b);
                 json["contentHash"] = std::string(64, '0');
                 b = json.dump();
             });
         },
         PackRejection::checksumMismatch, "contentHash"},
        {"changed file",
         [] {
             return tampered(PackDraft::sample().sealed(), "images/cover.png",
                             [](std::string& b) { b += "!"; });
         },
         PackRejection::checksumMismatch, "images/cover.png"},
        {"listed file missing",
         [] { return without(PackDraft::sample().sealed(), "audio/hint.wav"); },
         PackRejection::missingFile, "audio/hint.wav"},
        {"unlisted file",
         [] {
             // Added after sealing, so no digest covers it. Without this check a file could travel
             // in a signed pack without being signed for.
             auto files = PackDraft::sample().sealed();
             files.emplace_back("notes.txt", "added later");
             return files;
         },
         PackRejection::checksumMismatch, "unlisted notes.txt"},
        {"pending signature",
         [] {
             // This placeholder gets a reason of its own, while the text in the next case, which
             // is no signature either, counts as a bad one.
             return withManifest(PackDraft::sample().sealed(),
                                 [](Json& m) { m["signature"] = "PENDING-release"; });
         },
         PackRejection::unsigned_,
         {}},
        {"signature not base64",
         [] {
             return withManifest(PackDraft::sample().sealed(),
                                 [](Json& m) { m["signature"] = "not*base64"; });
         },
         PackRejection::badSignature,
         {}},
        {"signature too short",
         [] { return withSignatureBytes([](std::string& s) { s.pop_back(); }); },
         PackRejection::badSignature,
         {}},
        {"one flipped bit",
         [] { return withSignatureBytes([](std::string& s) { s[10] ^= 0x01; }); },
         PackRejection::badSignature,
         {}},
        {"non-canonical S",
         [] { return withSignatureBytes(makeNonCanonical); },
         PackRejection::badSignature,
         {}},
        {"signed with another key",
         [] {
             // The signature is well formed and fits the content, but the key was made on the
             // spot, so the validator does not know it.
             return packtool::sealPack(PackDraft::sample().files, ed25519::generate().privateKey);
         },
         PackRejection::badSignature,
         {}},
        {"version changed after signing",
         [] {
             // The reason is the signature and not a checksum: the manifest's own fields are
             // protected by the signature alone.
             return withManifest(PackDraft::sample().sealed(),
                                 [](Json& m) { m["version"] = "1.2.1"; });
         },
         PackRejection::badSignature,
         {}},
        {"needs a newer app",
         [] {
             // One patch level above the game's version; a later test shows that an equal version
             // is accepted.
             return sealedSample([](PackDraft& d) {
                 d.editJson("manifest.json", [](Json& m) { m["minAppVersion"] = "1.0.5"; });
             });
         },
         PackRejection::appTooOld,
         {}},
        {"fewer case files than the manifest says",
         [] {
             // The manifest asks for 3 cases. The sample's two files count, the four-digit name
             // does not, so 2 are found.
             return sealedSample([](PackDraft& d) {
                 d.editJson("manifest.json", [](Json& m) { m["caseCount"] = 3; });
                 d.set("cases/case_0003.json",
                       testing::sampleCase(3).dump());  // four digits: not a case file
             });
         },
         PackRejection::caseCountMismatch,
         {}},
        {"broken case file",
         [] {
             // A title of blanks counts as empty. The detail puts the file name before the
             // message, because a pack has many case files.
             return sealedSample([](PackDraft& d) {
                 d.editJson("cases/case_002.json", [](Json& c) { c["title"] = " "; });
             });
         },
         PackRejection::invalidJson, "cases/case_002.json: \"title\" must be a non-empty string"},
        {"case with a suspect that is the answer",
         [] {
             // The list becomes a single suspect whose answer is copied from the case's own
             // solution. The message counts suspects from 1.
             return sealedSample([](PackDraft& d) {
                 d.editJson("cases/case_001.json", [](Json& c) {
                     c["suspects"] = {{{"answer", c["solution"]["answer"]}, {"ruledOutBy", 1}}};
                 });
             });
         },
         PackRejection::invalidJson, "cases/case_001.json: suspect 1 is the same as the answer"},
        {"case file not JSON",
         [] { return sealedSample([](PackDraft& d) { d.set("cases/case_001.json", "[1,"); }); },
         PackRejection::invalidJson, "cases/case_001.json"},
        {"same case twice",
         [] {
             // The second file gets the first case's content. The number of files still matches
             // the manifest, so the repeated case id is what gets noticed.
             return sealedSample(
                 [](PackDraft& d) { d.set("cases/case_002.json", testing::sampleCase(1).dump()); });
         },
         PackRejection::duplicateCase, "case-1"},
        {"background only under another extension",
         [] {
             // The picture is in the pack, but the default background is looked up by its .png
             // name and other extensions are not tried.
             return sealedSample([](PackDraft& d) {
                 d.remove("images/backgrounds/case_002.png");
                 d.set("images/backgrounds/case_002.jpeg", "picture");
             });
         },
         PackRejection::missingFile, "background for case-2"},
        {"background named in assets.json is missing",
         [] {
             // Neither the default picture nor the one named in assets.json is in the pack. The
             // acceptance test below shows the same kind of entry passing once the named file
             // exists.
             return sealedSample([](PackDraft& d) {
                 d.remove("images/backgrounds/case_001.png");
                 d.set("assets.json", R"({"caseBackgrounds":{"case-1":"images/scene.webp"}})");
             });
         },
         PackRejection::missingFile, "background for case-1"},
        {"no cover",
         [] { return sealedSample([](PackDraft& d) { d.remove("images/cover.png"); }); },
         PackRejection::missingFile, "images/cover.png"},
        {"no badge picture",
         [] { return sealedSample([](PackDraft& d) { d.remove("images/badge.png"); }); },
         PackRejection::missingFile, "images/badge.png"},
        {"sound map names a missing file",
         [] {
             // The hint exists and the number under "n" is passed over, so the missing cue of
             // case-1 is the first thing to report.
             return sealedSample([](PackDraft& d) {
                 d.set(
                     "audio_map.json",
                     R"({"global":{"hint":"audio/hint.wav","n":3},"caseCues":{"case-1":"audio/gone.ogg"}})");
             });
         },
         PackRejection::missingFile, "audio/gone.ogg"},
    };
    for (const RefusedPack& c : cases) {
        SCOPED_TRACE(c.label);
        const auto rejection = rejectionOf(packtool::zipPack(c.files()));
        // Without a rejection there is nothing to compare, so the test stops here and the trace
        // names the case.
        ASSERT_TRUE(rejection.has_value());
        EXPECT_EQ(nameOf(rejection->reason()), nameOf(c.reason));
        EXPECT_EQ(rejection->detail(), c.detail);
    }
}

TEST(PackValidatorContent, AcceptsWhatAStricterReaderMightNot) {
    // Upper-case digests, a minimum app version equal to the game's, a named background that
    // exists, and case files numbered with a gap (their numbers come from their order).
    PackDraft draft = PackDraft::sample("space-capers", "1.2.0", 2);
    draft.editJson("manifest.json", [](Json& m) { m["minAppVersion"] = "1.0.4"; });
    // The default background goes as well, so case-2 depends on the entry in assets.json.
    draft.remove("images/backgrounds/case_002.png").remove("cases/case_002.json");
    // The file is numbered 7 but is second in order, so its case must get the number 2.
    draft.set("cases/case_007.json", testing::sampleCase(2).dump());
    draft.set("images/scene.webp", "picture");
    draft.set("assets.json", R"({"caseBackgrounds":{"case-2":"images/scene.webp"}})");
    // The digests are changed after sealing and neither the content hash nor the signature is
    // renewed. The pack passes only if the letter case of a digest matters to none of the checks.
    const PackFiles files = tampered(draft.sealed(), "checksums.json", [](std::string& bytes) {
        Json json = Json::parse(bytes);
        for (auto& [name, digest] : json["files"].items()) {
            std::string upper = digest.get<std::string>();
            // The cast is needed because std::toupper is undefined for negative values other than
            // EOF.
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            // digest refers to the value inside json, so the assignment changes the listing that
            // is written back below.
            digest = upper;
        }
        bytes = json.dump();
    });
    const ValidatedPack pack = testing::testValidator().validate(packtool::zipPack(files));
    ASSERT_EQ(pack.cases.size(), 2u);
    EXPECT_EQ(pack.cases[1].caseId, "case-2");
    EXPECT_EQ(pack.cases[1].number, 2);
}

TEST(PackValidationException, PrintsReasonAndDetail) {
    // what() gives the reason's name and, if there is one, the detail after a colon. The name is
    // printed without the trailing underscore that unsigned_ needs because unsigned is a keyword.
    EXPECT_STREQ(PackValidationException(PackRejection::missingFile, "checksums.json").what(),
                 "PackValidationException(missingFile: checksums.json)");
    EXPECT_STREQ(PackValidationException(PackRejection::unsigned_).what(),
                 "PackValidationException(unsigned)");
    // message() is a plain sentence, without the reason's name.
    EXPECT_EQ(PackValidationException(PackRejection::tooLarge).message(),
              "This pack file is too large.");
}

}  // namespace
}  // namespace snoopwick
