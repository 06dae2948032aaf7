/*
 * Builds zip archives of the sealed sample pack in memory and returns their bytes. One way goes
 * through libzip, which does the compression and encryption; the other passes the entries through
 * ZipBuilder, after the caller has altered the one it names.
 */
#include "support/foreign_archives.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

#include "support/test_pack.h"

namespace snoopwick::testing {

std::string sampleZippedWith(std::int32_t method, std::uint16_t encryption) {
    const PackFiles files = PackDraft::sample().sealed();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!target) throw std::runtime_error("no archive buffer");
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> keep(target, &zip_source_free);
    // The archive takes over one reference to the buffer and drops it on closing. This extra one
    // leaves `keep` an owner, so the bytes can still be read after zip_close.
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
    if (!archive) throw std::runtime_error("no archive");
    for (const auto& [name, bytes] : files) {
        // The final 0 means libzip neither copies nor frees the bytes. It reads them in zip_close,
        // so `files` must live until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0 ||
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0) != 0 ||
            (encryption != ZIP_EM_NONE &&
             zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), encryption,
                                     "open sesame") != 0)) {
            zip_discard(archive);
            throw std::runtime_error("could not add " + name);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(archive);
        throw std::runtime_error("could not write the archive");
    }
    zip_source_open(target);
    // The position at the end gives the size for the string; the source is then rewound for
    // reading.
    zip_source_seek(target, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(zip_source_tell(target)), '\0');
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
    return bytes;
}

std::string sampleWithEntry(const std::string& name,
                            const std::function<void(ZipEntrySpec&)>& change) {
    ZipBuilder zip;
    for (auto& [entryName, bytes] : PackDraft::sample().sealed()) {
        ZipEntrySpec entry{.name = entryName, .data = std::move(bytes)};
        // When no entry has this name, `change` is not called and the pack comes out unaltered.
        if (entryName == name) change(entry);
        zip.add(std::move(entry));
    }
    return zip.build();
}

}  // namespace snoopwick::testing
