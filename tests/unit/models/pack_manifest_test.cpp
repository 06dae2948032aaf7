/*
 * Checks how a pack manifest and its version number are read from JSON. A table of breakages
 * changes one member of a valid manifest at a time and expects an exact refusal message, while the
 * later manifest tests cover accepted input, the optional integrity keys, the badge and the text
 * that gets signed. The manifest tests all start from validManifestJson, so a change to what that
 * helper returns reaches them too. SemVer is tested by itself at the end, since both the version
 * members and the signed text rest on its normal form.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "core/app_config.h"
#include "domain/models/pack_manifest.h"
#include "support/case_json.h"
#include "support/content_refusal.h"

namespace snoopwick {
namespace {

using testing::Breakage;
using testing::validManifestJson;

// Gives only the refusal text; the manifest that fromJson returns is discarded. Integrity keys are
// required unless the caller says otherwise, as in fromJson's own default.
std::string manifestRefusal(const Json& json, bool requireIntegrity = true) {
    return testing::refusalOf([&] { PackManifest::fromJson(json, requireIntegrity); });
}

// A parameter holds a label, one change to the JSON and the message it must cause, so a new rule
// needs only a new row below.
class ManifestRule : public ::testing::TestWithParam<Breakage> {};

TEST_P(ManifestRule, RefusesWithItsMessage) {
    // Built afresh for each row, so the row's single change is the only reason for the refusal.
    Json json = validManifestJson();
    GetParam().change(json);
    EXPECT_EQ(manifestRefusal(json), GetParam().message);
}

// A text that is too long gets the same message as a missing one, and length is checked before
// form: 21 ones are no version either, yet the row expects "non-empty string". The underscore row
// shows that the id is trimmed before it is quoted. A caseCount of 3.0 is refused although it is
// whole, so the JSON number itself must be an integer. The labels become gtest test names, so they
// must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, ManifestRule,
    ::testing::Values(
        Breakage{"packIdMissing", [](Json& j) { j.erase("packId"); }, "manifest \"packId\" must be a non-empty string"},
        Breakage{"packIdTooLong", [](Json& j) { j["packId"] = std::string(61, 'a'); }, "manifest \"packId\" must be a non-empty string"},
        Breakage{"packIdUnderscore", [](Json& j) { j["packId"] = " space_capers "; }, "packId \"space_capers\" has unsupported characters"},
        Breakage{"caseCountZero", [](Json& j) { j["caseCount"] = 0; }, "manifest \"caseCount\" must be 1\u201350"},
        Breakage{"caseCount51", [](Json& j) { j["caseCount"] = 51; }, "manifest \"caseCount\" must be 1\u201350"},
        Breakage{"caseCountFraction", [](Json& j) { j["caseCount"] = 2.5; }, "manifest \"caseCount\" must be 1\u201350"},
        Breakage{"caseCountWholeFraction", [](Json& j) { j["caseCount"] = 3.0; }, "manifest \"caseCount\" must be 1\u201350"},
        Breakage{"contentHashMissing", [](Json& j) { j.erase("contentHash"); }, "manifest \"contentHash\" must be a non-empty string"},
        Breakage{"contentHash65", [](Json& j) { j["contentHash"] = std::string(65, 'a'); }, "manifest \"contentHash\" must be a non-empty string"},
        Breakage{"contentHashNotHex", [](Json& j) { j["contentHash"] = std::string(63, 'a') + "g"; }, "manifest \"contentHash\" must be a SHA-256 hex digest"},
        Breakage{"contentHashShort", [](Json& j) { j["contentHash"] = "abc"; }, "manifest \"contentHash\" must be a SHA-256 hex digest"},
        Breakage{"signatureMissing", [](Json& j) { j.erase("signature"); }, "manifest \"signature\" must be a non-empty string"},
        Breakage{"signatureTooLong", [](Json& j) { j["signature"] = std::string(201, 's'); }, "manifest \"signature\" must be a non-empty string"},
        Breakage{"titleBlank", [](Json& j) { j["title"] = " "; }, "manifest \"title\" must be a non-empty string"},
        Breakage{"versionTwoParts", [](Json& j) { j["version"] = "1.0"; }, "manifest \"version\" must look like 1.0.0"},
        Breakage{"versionPrerelease", [](Json& j) { j["version"] = "1.0.0-beta"; }, "manifest \"version\" must look like 1.0.0"},
        Breakage{"versionFiveDigits", [](Json& j) { j["version"] = "10000.0.0"; }, "manifest \"version\" must look like 1.0.0"},
        Breakage{"versionTooLong", [](Json& j) { j["version"] = std::string(21, '1'); }, "manifest \"version\" must be a non-empty string"},
        Breakage{"minAppVersionBad", [](Json& j) { j["minAppVersion"] = "one"; }, "manifest \"minAppVersion\" must look like 1.0.0"},
        Breakage{"ageRangeMissing", [](Json& j) { j.erase("ageRange"); }, "manifest \"ageRange\" must be a non-empty string"},
        Breakage{"descriptionMissing", [](Json& j) { j.erase("description"); }, "manifest \"description\" must be a non-empty string"},
        Breakage{"descriptionTooLong", [](Json& j) { j["description"] = std::string(401, 'd'); }, "manifest \"description\" must be a non-empty string"},
        Breakage{"coverImageNumber", [](Json& j) { j["coverImage"] = 5; }, "manifest \"coverImage\" must be a non-empty string"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PackManifest, ReadsFieldsAndNormalisesTheDigest) {
    Json json = validManifestJson("space-capers", 12);
    // Upper-case hex is accepted but stored in lower case.
    json["contentHash"] = std::string(64, 'A');
    // The text is trimmed and its parts are read as numbers, so " 01.2.03 " becomes 1.2.3.
    json["version"] = " 01.2.03 ";
    json["badge"] = {{"name", " Star Badge "}, {"image", "images/badge.png"}};

    const PackManifest m = PackManifest::fromJson(json);

    EXPECT_EQ(m.packId, "space-capers");
    EXPECT_EQ(m.caseCount, 12);
    EXPECT_EQ(m.contentHash, std::string(64, 'a'));
    EXPECT_EQ(m.version.toString(), "1.2.3");
    EXPECT_EQ(m.badgeName, " Star Badge ");  // badge texts are taken as written
    EXPECT_EQ(m.badgeImage, "images/badge.png");
}

TEST(PackManifest, IntegrityKeysAreNotReadWhenNotRequired) {
    Json json = validManifestJson("quillmoor", 3, /*integrity=*/false);
    // The same JSON is refused first with the keys required, which shows that the flag alone makes
    // the difference below.
    EXPECT_EQ(manifestRefusal(json, /*requireIntegrity=*/true), "manifest \"contentHash\" must be a non-empty string");
    // This value would be refused if it were read; without the requirement it is ignored and the
    // field stays empty.
    json["contentHash"] = "not a digest";
    const PackManifest m = PackManifest::fromJson(json, /*requireIntegrity=*/false);
    EXPECT_EQ(m.contentHash, "");
    EXPECT_EQ(m.signature, "");
}

TEST(PackManifest, BadgeOfTheWrongShapeGivesNoBadge) {
    // One badge is a text instead of an object, the other an object whose members have the wrong
    // types. Neither refuses the manifest, unlike a coverImage of the wrong type.
    for (const Json& badge : {Json("gold"), Json{{"name", 5}, {"image", true}}}) {
        Json json = validManifestJson();
        json["badge"] = badge;
        const PackManifest m = PackManifest::fromJson(json);
        EXPECT_FALSE(m.badgeName);
        EXPECT_FALSE(m.badgeImage);
        // Without a badge name the display name is made from the pack's title.
        EXPECT_EQ(m.badgeDisplayName(), "Space Capers badge");
    }
}

TEST(PackManifest, SignedMessageJoinsTagIdVersionAndDigest) {
    // The expected text below is built from the tag itself and would follow any change to it, so
    // this length is the only check here on the tag.
    EXPECT_EQ(config::kPackSignatureTag.size(), 11u);
    const std::string digest(64, 'b');
    const std::string expected =
        std::string(config::kPackSignatureTag) + "|space-capers|1.2.3|" + digest;
    // The digest goes in as upper case and must be signed as lower case, or one digest could give
    // two messages.
    EXPECT_EQ(PackManifest::signingMessage("space-capers", {1, 2, 3}, std::string(64, 'B')), expected);

    Json json = validManifestJson();
    // The signed text uses the parsed version, not the stored spelling: 01.02.03 is signed as
    // 1.2.3.
    json["version"] = "01.02.03";
    json["contentHash"] = digest;
    EXPECT_EQ(PackManifest::fromJson(json).signedMessage(), expected);
}

TEST(SemVer, ParsesOnlyThreeShortNumericParts) {
    EXPECT_EQ(SemVer::tryParse(" 1.2.3 "), (SemVer{1, 2, 3}));
    EXPECT_EQ(SemVer::tryParse("9999.0.0001"), (SemVer{9999, 0, 1}));
    // Covers missing, extra and empty parts, suffixes, a sign and a part of five digits. The last
    // text ends in a non-ASCII digit, which must not count as a number.
    for (const char* bad : {"", "1.0", "1.0.0.0", "1.0.0-beta", "10000.0.0", "1..0", "a.b.c", "1.0.0 x",
                            "+1.0.0", "1.0.\xd9\xa3"}) {
        EXPECT_FALSE(SemVer::tryParse(bad)) << bad;
    }
}

TEST(SemVer, OrdersPartByPartAsNumbers) {
    // Dereferences the parse result unchecked, so pass it only valid versions.
    const auto v = [](const char* text) { return *SemVer::tryParse(text); };
    EXPECT_GT(v("2.0.0"), v("1.99.99"));
    // Compared as text, 1.10.0 would come before 1.9.9, because "1" sorts before "9".
    EXPECT_GT(v("1.10.0"), v("1.9.9"));
    EXPECT_GT(v("1.0.10"), v("1.0.9"));
    EXPECT_EQ(v("1.0.10").compareTo(v("1.0.9")), 1);
    EXPECT_EQ(v("1.0.9").compareTo(v("1.0.10")), -1);
    EXPECT_EQ(v("01.0.0"), v("1.0.0"));
    // Versions that compare equal must also hash alike, or the set would keep both spellings.
    EXPECT_EQ(std::unordered_set<SemVer>({v("1.2.3"), v("01.02.03")}).size(), 1u);
    EXPECT_EQ(v("0007.010.0").toString(), "7.10.0");
}

}  // namespace
}  // namespace snoopwick
