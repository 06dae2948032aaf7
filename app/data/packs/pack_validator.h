#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/app_config.h"
#include "data/packs/validated_pack.h"
#include "domain/models/semver.h"
#include "support/json.h"

namespace snoopwick {

// Checks a pack archive from memory, file by file, before anything touches the disk. Either gives
// a ValidatedPack or throws PackValidationException with exactly one reason. Writes nothing and
// keeps nothing between calls; a fault of the zip reader while inflating (ZipReadError) passes on.
class PackValidator {
public:
    static constexpr std::uint64_t kMaxArchiveBytes = 209'715'200;  // 200 MiB
    static constexpr std::uint64_t kMaxFileBytes = 26'214'400;      // 25 MiB
    static constexpr std::size_t kMaxFiles = 400;

    // `publicKey` is the base64 text of the 32-byte Ed25519 key that packs must be signed with.
    PackValidator(std::string publicKey, SemVer appVersion, std::set<std::string> reservedPackIds);

    // The id of the pack that ships with the game, which no pack from outside may take.
    static constexpr const char* kBuiltInPackId = "quillmoor";

    // A validator with this build's version and reserved id, and by default its signing key.
    static PackValidator forThisBuild(std::string publicKey = std::string(config::kPackPublicKey));

    ValidatedPack validate(std::string_view archive) const;

    // How many bytes the files of an archive may inflate to together. Pictures and sounds barely
    // compress, so a real pack inflates to about its archive size; the bound stops a small
    // archive of highly compressed entries from filling the memory.
    static std::uint64_t inflatedSizeLimit(std::uint64_t archiveSize);

private:
    using FileIndex = std::unordered_map<std::string_view, const std::string*>;

    PackFiles extractSafely(std::string_view archive) const;
    static Json _decodeJson(const std::string& bytes, const std::string& label);
    static void _verifyChecksums(const PackFiles& files, const FileIndex& index,
                                 const PackManifest& manifest);
    PackSigner _verifySignature(const PackManifest& manifest) const;
    bool _verify(std::string_view message, std::string_view signatureBase64) const;
    static std::vector<MysteryCase> _parseCases(const PackFiles& files, const FileIndex& index,
                                                const PackManifest& manifest);
    static void _resolveBackgrounds(const FileIndex& index, const std::vector<MysteryCase>& cases);
    static void _checkAudioMap(const FileIndex& index);

    std::string publicKey_;
    SemVer appVersion_;
    std::set<std::string> reservedPackIds_;
};

}  // namespace snoopwick
