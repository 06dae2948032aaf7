#pragma once
// Small valid packs for tests, signed with a key that only tests use.

#include <filesystem>
#include <functional>
#include <string>

#include "data/packs/pack_validation_exception.h"
#include "data/packs/pack_validator.h"
#include "data/packs/validated_pack.h"
#include "support/json.h"

namespace snoopwick::testing {

// The tests' own Ed25519 key pair. For tests only: it signs nothing that leaves them.
std::string testPrivateKey();
std::string testPublicKeyBase64();

// The development key that the default build trusts (tools/packtool/dev_key), for tests that go
// through the game's own validator.
std::string developmentPrivateKey();

// Where the tests that install packs keep them, on a file system in memory.
inline const std::filesystem::path kPacksRoot = "/data/packs";

// A validator like the game's, but trusting the test key.
PackValidator testValidator(SemVer appVersion = SemVer{1, 0, 4});

// The rejection that the test validator raises for the archive, or none when it accepts it.
std::optional<PackValidationException> rejectionOf(std::string_view archive);

// A valid case file for case `number`.
Json sampleCase(int number);

// The files of a pack before checksums and signature are added.
struct PackDraft {
    PackFiles files;

    // A pack with a manifest, `caseCount` cases, a cover, a badge picture, one background per
    // case and a sound map.
    static PackDraft sample(const std::string& packId = "space-capers",
                            const std::string& version = "1.2.0", int caseCount = 2);

    PackDraft& set(const std::string& name, std::string bytes);
    PackDraft& remove(const std::string& name);
    PackDraft& editJson(const std::string& name, const std::function<void(Json&)>& edit);

    // With checksums.json, the content hash and a signature by the test key.
    PackFiles sealed() const;
    // The sealed files as a zip archive.
    std::string archive() const;
    // The files sealed with another key, as a zip archive.
    std::string archiveSignedWith(const std::string& privateKey) const;
    // Validated with the test validator.
    ValidatedPack validated() const;
};

}  // namespace snoopwick::testing
