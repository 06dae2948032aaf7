/*
 * Seals a set of pack files and zips it, all in memory. sealPack hashes the files, signs the
 * result and puts the manifest and checksum list back into the set; zipPack then turns such a set
 * into archive bytes. Sealing has to come first, since zipPack writes the files as they are and
 * adds no hash or signature.
 */
#include "pack_builder.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/packs/content_hash.h"
#include "domain/models/pack_manifest.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/sha256.h"
#include "support/text.h"

namespace snoopwick::packtool {
namespace {

constexpr const char* kManifest = "manifest.json";
constexpr const char* kChecksums = "checksums.json";
// 2024-01-01 00:00:00 UTC: every entry gets the same time, so archives are reproducible.
constexpr time_t kEntryTime = 1704067200;

// The pointer leads into the container itself, so it must not be used after an entry has been
// added. Null when no file has that name.
std::string* findBytes(PackFiles& files, std::string_view name) {
    for (auto& [fileName, bytes] : files) {
        if (fileName == name) return &bytes;
    }
    return nullptr;
}

// A file that exists keeps its place and gets new bytes; a new one goes to the end.
void setFile(PackFiles& files, const std::string& name, std::string bytes) {
    if (std::string* existing = findBytes(files, name)) {
        *existing = std::move(bytes);
    } else {
        files.emplace_back(name, std::move(bytes));
    }
}

// Reads the whole source in one call into a buffer of the size it reports. A short read and the
// negative result of a failed one both miss that size and throw.
std::string readWholeSource(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        throw std::runtime_error("The archive could not be read back");
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (read != static_cast<zip_int64_t>(bytes.size()))
        throw std::runtime_error("The archive could not be read back");
    return bytes;
}

}  // namespace

PackFiles sealPack(PackFiles files, std::string_view privateKey) {
    std::string* manifestBytes = findBytes(files, kManifest);
    if (!manifestBytes) throw std::runtime_error("The pack has no manifest.json");
    Json manifest = decodeJsonObject(*manifestBytes, kManifest);
    // Parsed without integrity fields, because the hash and signature are only computed below.
    const PackManifest parsed = PackManifest::fromJson(manifest, /*requireIntegrity=*/false);

    OrderedTextMap listing;
    for (const auto& [name, bytes] : files) {
        // The manifest cannot be listed, as it will contain the hash made from this list. An old
        // checksums.json is left out and replaced, so a sealed pack can be sealed again.
        if (name != kManifest && name != kChecksums) listing.emplace_back(name, sha256Hex(bytes));
    }
    // UTF-16 order is not the byte order of std::string: U+1F600 begins with the unit D83D and
    // sorts before U+FF01, while its UTF-8 bytes sort after.
    std::stable_sort(listing.begin(), listing.end(), [](const auto& a, const auto& b) {
        return text::lessUtf16(a.first, b.first);
    });
    const std::string contentHash = contentHashOf(listing);

    Json checksums = Json::object();
    checksums["files"] = Json::object();
    for (const auto& [name, digest] : listing) checksums["files"][name] = digest;
    checksums["contentHash"] = contentHash;

    const std::string message =
        PackManifest::signingMessage(parsed.packId, parsed.version, contentHash);
    // Set on the decoded JSON, not on the parsed manifest, so its other members are written back
    // too.
    manifest["contentHash"] = contentHash;
    manifest["signature"] = base64::encode(ed25519::sign(privateKey, message));

    setFile(files, kManifest, manifest.dump(2) + "\n");
    setFile(files, kChecksums, checksums.dump(2) + "\n");
    return files;
}

bool deflateUnlessCompressed(const std::string& name) {
    // Lowered first so that "COVER.PNG" is also stored.
    const std::string lower = text::asciiLower(name);
    for (const char* extension : {".png", ".webp", ".jpg", ".jpeg", ".mp3", ".ogg"}) {
        if (lower.ends_with(extension)) return false;
    }
    return true;
}

std::string zipPack(const PackFiles& files, const DeflatePolicy& deflate) {
    // Sorting pointers leaves the caller's files in place and copies no contents.
    std::vector<const std::pair<std::string, std::string>*> ordered;
    for (const auto& file : files) ordered.push_back(&file);
    // Rank decides before the name, so "a.png" with rank 2 still follows manifest.json with rank
    // 0.
    const auto rank = [](const std::string& name) {
        return name == kManifest ? 0 : (name == kChecksums ? 1 : 2);
    };
    std::stable_sort(ordered.begin(), ordered.end(), [&](const auto* a, const auto* b) {
        if (rank(a->first) != rank(b->first)) return rank(a->first) < rank(b->first);
        return text::lessUtf16(a->first, b->first);
    });

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) throw std::runtime_error("The archive could not be created");
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, &zip_source_free);
    // The archive takes over one reference and drops it on closing; this extra one keeps the
    // buffer alive for reading back.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) throw std::runtime_error("The archive could not be created");

    for (const auto* file : ordered) {
        // libzip does not copy these bytes and reads them only in zip_close, so files must stay
        // unchanged until then.
        zip_source_t* source =
            zip_source_buffer(archive, file->second.data(), file->second.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, file->first.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns the source only once it was added, so a failed add leaves it to be
            // freed here.
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("Could not add " + file->first + " to the archive");
        }
        const auto entry = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(
                archive, entry, deflate(file->first) ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0 ||
            zip_file_set_mtime(archive, entry, kEntryTime, 0) != 0) {
            zip_discard(archive);
            throw std::runtime_error("Could not add " + file->first + " to the archive");
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open; the reason is taken before discarding frees it.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("The archive could not be written: " + reason);
    }
    return readWholeSource(target);
}

}  // namespace snoopwick::packtool
