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
// a ValidatedPack or throws PackValidationException with exactly one reason; an entry that the zip
// reader cannot read is one of them. Writes nothing and keeps nothing between calls.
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

    // Each file is read once: hashed while it is inflated, and a stored file is not copied at all,
    // so the pack keeps the archive's bytes alive and shares them.
    ValidatedPack validate(SharedBytes archive) const;
    ValidatedPack validate(std::string archive) const {
        return validate(SharedBytes(std::move(archive)));
    }

    // How many bytes the files of an archive may inflate to together. Pictures and sounds barely
    // compress, so a real pack inflates to about its archive size; the bound stops a small
    // archive of highly compressed entries from filling the memory.
    static std::uint64_t inflatedSizeLimit(std::uint64_t archiveSize);

private:
    // The files of the archive with the SHA-256 digest of each, taken while it was read.
    struct ExtractedFiles {
        SharedPackFiles files;
        std::vector<std::string> digests;  // lower-case hexadecimal, one per file
    };
    struct IndexedFile {
        std::string_view bytes;
        std::string_view digest;
    };
    using FileIndex = std::unordered_map<std::string_view, IndexedFile>;

    ExtractedFiles extractSafely(const SharedBytes& archive) const;
    static Json _decodeJson(std::string_view bytes, const std::string& label);
    static void _verifyChecksums(const SharedPackFiles& files, const FileIndex& index,
                                 const PackManifest& manifest);
    PackSigner _verifySignature(const PackManifest& manifest) const;
    bool _verify(std::string_view message, std::string_view signatureBase64) const;
    static std::vector<MysteryCase> _parseCases(const SharedPackFiles& files,
                                                const FileIndex& index,
                                                const PackManifest& manifest);
    static void _resolveBackgrounds(const FileIndex& index, const std::vector<MysteryCase>& cases);
    static void _checkAudioMap(const FileIndex& index);

    std::string publicKey_;
    SemVer appVersion_;
    std::set<std::string> reservedPackIds_;
};

}  // namespace snoopwick
