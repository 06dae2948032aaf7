/*
 * Builds small packs in memory and takes them through sealing, zipping and validating with one
 * fixed key pair. A draft is a plain list of names and bytes: edits change only that list, and
 * checksums and signature are made afresh when a sealed form is asked for, so they cover the edits
 * made so far. The validator gets the public half of the key that signs by default, which lets a
 * test break one thing at a time and see how the validator answers.
 */
#include "support/test_pack.h"

#include <algorithm>

#include "key_file.h"
#include "pack_builder.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/text.h"

namespace snoopwick::testing {

std::string testPrivateKey() {
    // Decoded once, on the first call, and then copied out. Two hex digits make one byte, so the
    // 64 digits give the 32 bytes of an Ed25519 private key.
    static const std::string key = [] {
        const std::string hex = "fed735d0300c3ecb3a313426239def78be25262ee189470a0de8d002aa802673";
        std::string bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2)
            bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        return bytes;
    }();
    return key;
}

std::string developmentPrivateKey() {
    return packtool::readPrivateKeyFile(std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "tools" /
                                        "packtool" / "dev_key" / "development_private_key.pem");
}

std::string testPublicKeyBase64() {
    // Derived from the private key rather than written down, so the two halves cannot drift apart.
    return base64::encode(ed25519::publicKeyOf(testPrivateKey()));
}

PackValidator testValidator(SemVer appVersion) {
    return PackValidator(testPublicKeyBase64(), appVersion, {PackValidator::kBuiltInPackId});
}

std::optional<PackValidationException> rejectionOf(std::string_view archive) {
    // Only a pack rejection becomes a return value; an exception of another type passes through to
    // the test.
    try {
        testValidator().validate(std::string(archive));
        return std::nullopt;
    } catch (const PackValidationException& rejection) {
        return rejection;
    }
}

Json sampleCase(int number) {
    // The number goes into the id and the title alone, so two samples differ in those and share
    // the rest of their text.
    const std::string n = std::to_string(number);
    return Json{
        {"caseId", "case-" + n},
        {"title", "The Case of the Missing Spoon " + n},
        {"location", "The Kitchen"},
        {"briefing", "A spoon has gone missing from the drawer."},
        {"clues", {"A trail of jam.", "A tiny footprint."}},
        {"puzzles", {{{"type", "memory"}, {"goal", "Find the pairs."}}}},
        {"solution", {{"answer", "The cat"}, {"reveal", "The cat wanted the jam."}}},
        {"hints", {"Look at the floor."}},
        {"reward", {{"stars", 3}, {"collectible", "Silver spoon"}}},
        {"narration", "Sticky paws everywhere!"},
        {"difficulty", {{"rookie", 1}, {"detective", 2}, {"superSleuth", 3}}},
    };
}

PackDraft PackDraft::sample(const std::string& packId, const std::string& version, int caseCount) {
    PackDraft draft;
    const Json manifest = {
        {"packId", packId},
        {"title", "Space Capers"},
        {"version", version},
        {"minAppVersion", "1.0.0"},
        {"caseCount", caseCount},
        {"ageRange", "6-10"},
        {"description", "Mysteries among the stars."},
        {"coverImage", "images/cover.png"},
        {"badge", {{"name", "Star Sleuth"}, {"image", "images/badge.png"}}},
    };
    draft.set("manifest.json", manifest.dump(2));
    for (int number = 1; number <= caseCount; ++number) {
        // Case 1 gets the file name case_001.json, while the id inside it stays case-1. The
        // manifest's count and this loop use the same number, so they agree until a test edits one
        // of them.
        const std::string digits = text::zeroPadded(number, 3);
        draft.set("cases/case_" + digits + ".json", sampleCase(number).dump(2));
        draft.set("images/backgrounds/case_" + digits + ".png", "picture of case " + digits);
    }
    draft.set("images/cover.png", "cover picture");
    draft.set("images/badge.png", "badge picture");
    draft.set("audio/hint.wav", "hint sound");
    draft.set("audio_map.json",
              Json{{"global", {{"hint", "audio/hint.wav"}}}, {"caseCues", Json::object()}}.dump());
    return draft;
}

PackDraft& PackDraft::set(const std::string& name, std::string bytes) {
    // A known name keeps its place in the list and gets new bytes, so repeated calls do not create
    // duplicate names.
    const auto it =
        std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == name; });
    if (it == files.end()) {
        files.emplace_back(name, std::move(bytes));
    } else {
        it->second = std::move(bytes);
    }
    return *this;
}

PackDraft& PackDraft::remove(const std::string& name) {
    // A name that is not in the draft leaves it as it was.
    std::erase_if(files, [&](const auto& f) { return f.first == name; });
    return *this;
}

PackDraft& PackDraft::editJson(const std::string& name, const std::function<void(Json&)>& edit) {
    // The name must already be in the draft and hold valid JSON, because the entry is parsed
    // straight away.
    const auto it =
        std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first == name; });
    Json json = Json::parse(it->second);
    edit(json);
    it->second = json.dump(2);
    return *this;
}

PackFiles PackDraft::sealed() const {
    return packtool::sealPack(files, testPrivateKey());
}

std::string PackDraft::archive() const {
    return packtool::zipPack(sealed());
}

std::string PackDraft::archiveSignedWith(const std::string& privateKey) const {
    // Seals the draft itself instead of signing the result of sealed() again, so the input is the
    // same and only the key differs.
    return packtool::zipPack(packtool::sealPack(files, privateKey));
}

ValidatedPack PackDraft::validated() const {
    return testValidator().validate(archive());
}

}  // namespace snoopwick::testing
