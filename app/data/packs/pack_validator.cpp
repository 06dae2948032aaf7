/*
 * Decides whether the bytes of a pack archive may be installed, working in memory and writing
 * nothing to disk. extractSafely turns the archive into named files with their digests, and
 * validate puts these in an index that the later checks share. The checks build on one another:
 * the manifest gives the content hash that the checksum list must match, the list gives the
 * digests that the files must match, and cases, images and sounds are looked up only after that.
 * The first check to fail throws, so their order decides which reason is reported.
 */
#include "data/packs/pack_validator.h"

#include <algorithm>
#include <regex>
#include <unordered_set>

#include "data/packs/content_hash.h"
#include "data/packs/pack_validation_exception.h"
#include "data/packs/safe_relative_path.h"
#include "data/packs/zip_archive.h"
#include "domain/models/case_text.h"
#include "domain/models/content_format_exception.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/sha256.h"
#include "support/text.h"

namespace snoopwick {
namespace {

constexpr std::string_view kManifest = "manifest.json";
constexpr std::string_view kChecksums = "checksums.json";

// Being noreturn lets callers use a pointer or optional straight after the test that rejects its
// empty state.
[[noreturn]] void reject(PackRejection reason, std::optional<std::string> detail = std::nullopt) {
    throw PackValidationException(reason, std::move(detail));
}

// Only the text after the last dot counts, in any letter case: "images/a.PNG" passes as png, while
// "README" has no dot and is refused. A dot in a folder name does not help: "v1.2/readme" yields
// "2/readme", which is not in the list.
bool hasAllowedExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string extension = text::asciiLower(name.substr(dot + 1));
    static const std::set<std::string, std::less<>> kAllowed = {
        "json", "png", "webp", "jpg", "jpeg", "wav", "mp3", "ogg", "md", "txt"};
    return kAllowed.contains(extension);
}

// The "top/" that every file entry shares, or empty when the files do not all lie in one folder.
std::string commonTopFolder(const std::vector<const ZipEntry*>& files) {
    std::optional<std::string_view> top;
    for (const ZipEntry* entry : files) {
        const std::size_t slash = entry->name.find('/');
        if (slash == std::string::npos) return {};
        const std::string_view first = std::string_view(entry->name).substr(0, slash);
        if (top && *top != first) return {};
        top = first;
    }
    return top ? std::string(*top) + "/" : std::string();
}

// What the index holds for a file name, or null.
template <typename Index>
const typename Index::mapped_type* findFile(const Index& index, std::string_view name) {
    const auto it = index.find(name);
    return it == index.end() ? nullptr : &it->second;
}

// Reads an entry; one that the zip reader cannot read is refused under `name`, with the reader's
// reason: a CRC error as damage, anything else (a method it lacks, a password) as unreadable.
std::optional<SharedBytes> readEntry(const ZipArchive& zip, const ZipEntry& entry,
                                     const std::string& name, std::uint64_t limit,
                                     const ZipArchive::ByteSink& sink = nullptr,
                                     ByteArena* arena = nullptr) {
    try {
        return zip.read(entry, limit, sink, arena);
    } catch (const ZipReadError& error) {
        reject(error.checksumFailed() ? PackRejection::checksumMismatch : PackRejection::notZip,
               name + ": " + error.reason());
    }
}

}  // namespace

PackValidator::PackValidator(std::string publicKey, SemVer appVersion,
                             std::set<std::string> reservedPackIds)
    : publicKey_(std::move(publicKey)),
      appVersion_(appVersion),
      reservedPackIds_(std::move(reservedPackIds)) {}

// The built-in pack's id is reserved, so an archive cannot install itself under it.
PackValidator PackValidator::forThisBuild(std::string publicKey) {
    return PackValidator(std::move(publicKey), config::kAppVersion, {kBuiltInPackId});
}

// Allows four times the archive's size, but at least 32 MiB and at most kMaxArchiveBytes. A 1 MiB
// archive would get 4 MiB and is raised to 32; a 20 MiB one gets 80, unless the maximum is lower.
// validate has refused oversized archives by then, which keeps the multiplication small.
std::uint64_t PackValidator::inflatedSizeLimit(std::uint64_t archiveSize) {
    constexpr std::uint64_t kFloor = 32ull << 20;
    return std::min(kMaxArchiveBytes, std::max(kFloor, archiveSize * 4));
}

ValidatedPack PackValidator::validate(SharedBytes archive) const {
    if (archive.size() > kMaxArchiveBytes) reject(PackRejection::tooLarge);

    ValidatedPack pack;
    ExtractedFiles extracted = extractSafely(archive);
    pack.files = std::move(extracted.files);
    // files and digests run in parallel, so position i in both belongs to the same file. Names are
    // already unique, because extractSafely refuses duplicates.
    FileIndex index;
    for (std::size_t i = 0; i < pack.files.size(); ++i)
        index.emplace(pack.files[i].first, IndexedFile{pack.files[i].second, extracted.digests[i]});

    const IndexedFile* manifestFile = findFile(index, kManifest);
    if (!manifestFile) reject(PackRejection::missingManifest);
    const Json manifestJson = _decodeJson(manifestFile->bytes, std::string(kManifest));
    try {
        pack.manifest = PackManifest::fromJson(manifestJson, /*requireIntegrity=*/true);
    } catch (const ContentFormatException& error) {
        reject(PackRejection::invalidJson, error.message());
    }
    if (reservedPackIds_.contains(pack.manifest.packId)) reject(PackRejection::reservedPack);

    // Checksums come before the signature, so a pack that fails both is reported as damaged.
    _verifyChecksums(pack.files, index, pack.manifest);
    pack.signer = _verifySignature(pack.manifest);
    // Tested before the cases are parsed, so a case format that this app cannot read leads to the
    // request to update and not to invalidJson.
    if (pack.manifest.minAppVersion > appVersion_) reject(PackRejection::appTooOld);
    pack.cases = _parseCases(pack.files, index, pack.manifest);
    _resolveBackgrounds(index, pack.cases);

    if (!findFile(index, pack.manifest.coverImage))
        reject(PackRejection::missingFile, pack.manifest.coverImage);
    if (pack.manifest.badgeImage && !findFile(index, *pack.manifest.badgeImage))
        reject(PackRejection::missingFile, *pack.manifest.badgeImage);

    _checkAudioMap(index);
    return pack;
}

PackValidator::ExtractedFiles PackValidator::extractSafely(const SharedBytes& archive) const {
    const auto zip = ZipArchive::open(archive);
    if (!zip) reject(PackRejection::notZip);

    // Directory entries are left out, so they do not count towards kMaxFiles, and an archive made
    // only of directories is refused as holding nothing.
    std::vector<const ZipEntry*> fileEntries;
    for (const ZipEntry& entry : zip->entries()) {
        if (!entry.isDirectory) fileEntries.push_back(&entry);
    }
    if (fileEntries.empty()) reject(PackRejection::notZip);
    if (fileEntries.size() > kMaxFiles) reject(PackRejection::tooManyFiles);

    // Names and links are judged on the directory alone, before anything is inflated.
    for (const ZipEntry& entry : zip->entries()) {
        std::string_view name = entry.name;
        // A directory entry ends in a slash, which is taken off so that the path rule judges the
        // name itself.
        if (name.ends_with('/')) name.remove_suffix(1);
        if (!isSafeRelativePath(name)) reject(PackRejection::unsafePath, entry.name);
        // A link's target is its content; a link with an empty target points nowhere.
        const auto hasTarget = [&] { return !readEntry(*zip, entry, entry.name, /*limit=*/0); };
        if (entry.isUnixSymlink && hasTarget()) reject(PackRejection::unsafePath, entry.name);
    }

    const std::string prefix = commonTopFolder(fileEntries);
    std::uint64_t inflatedBudget = inflatedSizeLimit(archive.size());
    // The files that are inflated rather than shared from the archive go into one block.
    std::uint64_t toInflate = 0;
    // Declared sizes come from the archive and may be false, so each is capped at kMaxFileBytes
    // and the block at the whole budget: with 32 MiB allowed, files that declare more than that
    // still reserve only 32.
    for (const ZipEntry* entry : fileEntries) {
        if (!entry->isStoredAsIs) toInflate += std::min(entry->declaredSize, kMaxFileBytes);
    }
    ByteArena arena(static_cast<std::size_t>(std::min(toInflate, inflatedBudget)));
    // Windows sees names that differ only in letter case as one file.
    std::unordered_set<std::string> seenFolded;
    ExtractedFiles extracted;
    extracted.files.reserve(fileEntries.size());
    extracted.digests.reserve(fileEntries.size());
    for (const ZipEntry* entry : fileEntries) {
        // The shared folder is cut off here, so "garden/manifest.json" becomes "manifest.json",
        // the name that the later lookups and the checksum list use.
        std::string name = entry->name.substr(prefix.size());
        if (!hasAllowedExtension(name)) reject(PackRejection::unsupportedFile, name);
        // Refuses by declared size before reading: with 2 MiB of budget left, a file that declares
        // 3 MiB is not inflated.
        if (entry->declaredSize > kMaxFileBytes || entry->declaredSize > inflatedBudget)
            reject(PackRejection::tooLarge, name);
        // Reading stops past the declared size: libzip itself does not notice a size that lies.
        Sha256 hash;
        auto bytes = readEntry(
            *zip, *entry, name, entry->declaredSize,
            [&](std::string_view piece) { hash.update(piece); }, &arena);
        if (!bytes) reject(PackRejection::tooLarge, name);
        // Cannot wrap below zero, since the bytes read are within the declared size and that was
        // within the budget.
        inflatedBudget -= bytes->size();
        if (!seenFolded.insert(text::asciiLower(name)).second)
            reject(PackRejection::unsafePath, "duplicate " + name);
        extracted.files.emplace_back(std::move(name), std::move(*bytes));
        // Must be added in step with files, because validate pairs the two lists by position.
        extracted.digests.push_back(hash.hexDigest());
    }
    return extracted;
}

// Valid JSON that is not an object, such as an array, is refused as well, so callers can look up
// members straight away.
Json PackValidator::_decodeJson(std::string_view bytes, const std::string& label) {
    auto json = tryDecodeJson(bytes);
    if (!json || !json->is_object()) reject(PackRejection::invalidJson, label);
    return std::move(*json);
}

// Works from the manifest down: the list must give the manifest's content hash, the listed files
// must exist with the listed digests, and no other file may be present.
void PackValidator::_verifyChecksums(const SharedPackFiles& files, const FileIndex& index,
                                     const PackManifest& manifest) {
    const IndexedFile* checksumFile = findFile(index, kChecksums);
    if (!checksumFile) reject(PackRejection::missingFile, std::string(kChecksums));
    const Json checksums = _decodeJson(checksumFile->bytes, std::string(kChecksums));

    const auto listed = checksums.find("files");
    if (listed == checksums.end() || !listed->is_object())
        reject(PackRejection::invalidJson, "checksums.files");
    OrderedTextMap listing;
    // Digests are lower-cased because they are compared as exact text below; the content hash is
    // taken over this lower-cased list.
    for (const auto& [name, digest] : listed->items()) {
        if (!digest.is_string()) reject(PackRejection::invalidJson, "checksums entry");
        listing.emplace_back(name, text::asciiLower(digest.get<std::string>()));
    }

    const std::string contentHash = contentHashOf(listing);
    if (contentHash != manifest.contentHash) reject(PackRejection::checksumMismatch, "contentHash");
    // The list's own contentHash is optional: when it is missing or not a string it is ignored,
    // since the manifest's value has already been matched.
    const auto claimed = checksums.find("contentHash");
    if (claimed != checksums.end() && claimed->is_string() &&
        claimed->get<std::string>() != contentHash)
        reject(PackRejection::checksumMismatch, "contentHash");

    // These views point into listing, which must stay unchanged while they are in use.
    std::unordered_set<std::string_view> listedNames;
    for (const auto& [name, digest] : listing) {
        const IndexedFile* file = findFile(index, name);
        if (!file) reject(PackRejection::missingFile, name);
        if (file->digest != digest) reject(PackRejection::checksumMismatch, name);
        listedNames.insert(name);
    }
    // Without this pass a file could be added to the archive and go unnoticed. The two exceptions
    // cannot vouch for themselves: checksums.json would have to hold its own digest, and the
    // manifest holds a hash made from the list.
    for (const auto& [name, bytes] : files) {
        if (name != kManifest && name != kChecksums && !listedNames.contains(name))
            reject(PackRejection::checksumMismatch, "unlisted " + name);
    }
}

PackSigner PackValidator::_verifySignature(const PackManifest& manifest) const {
    // A missing signature or a placeholder is reported as unsigned, apart from a signature that is
    // present and fails.
    if (manifest.signature.empty() || manifest.signature.starts_with("PENDING"))
        reject(PackRejection::unsigned_);
    if (!_verify(manifest.signedMessage(), manifest.signature)) reject(PackRejection::badSignature);
    return PackSigner::production;
}

// Text that is not valid base64 gives false instead of an exception. That includes the public key:
// if it cannot be decoded, no signature passes.
bool PackValidator::_verify(std::string_view message, std::string_view signatureBase64) const {
    const auto signature = base64::decode(signatureBase64);
    const auto key = base64::decode(publicKey_);
    return signature && key && ed25519::verify(*key, message, *signature);
}

std::vector<MysteryCase> PackValidator::_parseCases(const SharedPackFiles& files,
                                                    const FileIndex& index,
                                                    const PackManifest& manifest) {
    // Exactly three digits are needed. "cases/case_001.json" counts, while "cases/case_1.json"
    // does not and shows up as a wrong number of cases.
    static const std::regex kCaseFile(R"(^cases/case_[0-9]{3}\.json$)");
    std::vector<std::string> caseFiles;
    for (const auto& [name, bytes] : files) {
        if (std::regex_match(name, kCaseFile)) caseFiles.push_back(name);
    }
    // The names differ only in three digits of fixed width, so text order is also number order.
    std::sort(caseFiles.begin(), caseFiles.end(), text::lessUtf16);
    if (static_cast<int>(caseFiles.size()) != manifest.caseCount)
        reject(PackRejection::caseCountMismatch);

    std::vector<MysteryCase> cases;
    std::set<std::string> caseIds;
    for (std::size_t i = 0; i < caseFiles.size(); ++i) {
        const std::string& name = caseFiles[i];
        try {
            // The number passed on is the place in the sorted list, not the one in the file name:
            // case_001.json and case_003.json give 1 and 2. The lookup finds its file because the
            // index was built from the same names.
            cases.push_back(caseFromText(findFile(index, name)->bytes, name,
                                                  manifest.packId, static_cast<int>(i + 1)));
        } catch (const JsonDecodeError&) {
            reject(PackRejection::invalidJson, name);
        } catch (const ContentFormatException& error) {
            reject(PackRejection::invalidJson, name + ": " + error.message());
        }
        // Two files may hold the same case id under different names, so ids are compared after
        // parsing.
        if (!caseIds.insert(cases.back().caseId).second)
            reject(PackRejection::duplicateCase, cases.back().caseId);
    }
    return cases;
}

// Checks that each case has a background and keeps no result. assets.json and its caseBackgrounds
// table are optional, and a table that is not an object counts as empty.
void PackValidator::_resolveBackgrounds(const FileIndex& index,
                                        const std::vector<MysteryCase>& cases) {
    Json table = Json::object();
    if (const IndexedFile* assets = findFile(index, "assets.json")) {
        const Json json = _decodeJson(assets->bytes, "assets.json");
        if (const auto it = json.find("caseBackgrounds"); it != json.end() && it->is_object())
            table = *it;
    }
    for (const MysteryCase& c : cases) {
        std::vector<std::string> candidates;
        if (const auto named = table.find(c.caseId); named != table.end() && named->is_string())
            candidates.push_back(named->get<std::string>());
        // Case 7 is looked for as images/backgrounds/case_007 with .png, .webp and .jpg. These
        // names are tried even when the table names an image, so a named image that is absent does
        // not refuse the pack if one of them exists.
        const std::string stem = "images/backgrounds/case_" + text::zeroPadded(c.number, 3);
        for (const char* extension : {".png", ".webp", ".jpg"})
            candidates.push_back(stem + extension);
        const bool found =
            std::any_of(candidates.begin(), candidates.end(),
                        [&](const std::string& name) { return findFile(index, name); });
        if (!found) reject(PackRejection::missingFile, "background for " + c.caseId);
    }
}

// A pack without an audio map passes. In the two tables only text values are taken as file names,
// and other values are skipped.
void PackValidator::_checkAudioMap(const FileIndex& index) {
    const IndexedFile* audio = findFile(index, "audio_map.json");
    if (!audio) return;
    const Json json = _decodeJson(audio->bytes, "audio_map.json");
    for (const char* member : {"global", "caseCues"}) {
        const auto table = json.find(member);
        if (table == json.end() || !table->is_object()) continue;
        for (const auto& [key, value] : table->items()) {
            if (value.is_string() && !findFile(index, value.get_ref<const std::string&>()))
                reject(PackRejection::missingFile, value.get<std::string>());
        }
    }
}

}  // namespace snoopwick
