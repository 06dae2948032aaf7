#include "data/packs/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>

namespace snoopwick {
namespace {

constexpr std::uint32_t kUnixFileTypeMask = 0170000;
constexpr std::uint32_t kUnixSymlinkType = 0120000;

bool endsWithSeparator(std::string_view name) {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

}  // namespace

std::optional<ZipArchive> ZipArchive::open(std::string_view bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        return std::nullopt;
    }
    const auto discard = [&] {
        zip_discard(archive);
        return std::nullopt;
    };

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return discard();
    std::vector<ZipEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            return discard();
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
            return discard();
        ZipEntry entry;
        entry.index = index;
        entry.name = stat.name;
        entry.declaredSize = stat.size;
        entry.isDirectory = endsWithSeparator(entry.name);
        entry.isUnixSymlink = system == ZIP_OPSYS_UNIX &&
                              ((attributes >> 16) & kUnixFileTypeMask) == kUnixSymlinkType;
        entries.push_back(std::move(entry));
    }
    return ZipArchive(archive, std::move(entries));
}

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : archive_(other.archive_), entries_(std::move(other.entries_)) {
    other.archive_ = nullptr;
}

ZipArchive::~ZipArchive() {
    if (archive_) zip_discard(archive_);
}

std::optional<std::string> ZipArchive::read(const ZipEntry& entry, std::uint64_t limit) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive_, entry.index, 0), &zip_fclose);
    if (!file) throw ZipReadError(entry.name + ": " + zip_strerror(archive_));

    // Inflating through a small buffer that stays in the cache, rather than into a zero-filled
    // string, spares a pass over every byte. The declared size may lie either way, so it only
    // sizes the reservation.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(std::min(limit, entry.declaredSize)));
    std::array<char, 1 << 16> chunk;
    while (true) {
        const zip_int64_t n = zip_fread(file.get(), chunk.data(), chunk.size());
        if (n < 0) throw ZipReadError(entry.name + ": " + zip_file_strerror(file.get()));
        if (n == 0) return bytes;  // the end of the entry, where libzip checks its CRC
        if (bytes.size() + static_cast<std::uint64_t>(n) > limit) return std::nullopt;
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

}  // namespace snoopwick
