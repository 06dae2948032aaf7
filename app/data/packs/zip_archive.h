#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

typedef struct zip zip_t;

namespace snoopwick {

// A fault of the zip reader after the archive's directory was read (a damaged entry, a CRC
// error, an encrypted entry).
class ZipReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;                // as stored in the archive
    std::uint64_t declaredSize = 0;  // the uncompressed size that the directory claims
    bool isDirectory = false;        // the name ends in "/" or "\"
    bool isUnixSymlink = false;      // written on a Unix host with a mode that marks a link
};

// A zip archive read from memory. The bytes must outlive the archive.
class ZipArchive {
public:
    // None when the bytes are not a zip archive whose directory can be read.
    static std::optional<ZipArchive> open(std::string_view bytes);

    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&&) = delete;
    ZipArchive(const ZipArchive&) = delete;
    ~ZipArchive();

    const std::vector<ZipEntry>& entries() const { return entries_; }

    // Inflates the entry to its end, so that a CRC error surfaces, and gives its bytes; none as
    // soon as it turns out longer than `limit` (inflating stops there). Throws ZipReadError.
    std::optional<std::string> read(const ZipEntry& entry, std::uint64_t limit) const;

private:
    ZipArchive(zip_t* archive, std::vector<ZipEntry> entries)
        : archive_(archive), entries_(std::move(entries)) {}

    zip_t* archive_;
    std::vector<ZipEntry> entries_;
};

}  // namespace snoopwick
