#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "support/byte_arena.h"
#include "support/shared_bytes.h"

typedef struct zip zip_t;

namespace snoopwick {

class ArchiveSource;

// An entry that the zip reader cannot read: a compression or encryption method it lacks, a
// damaged stream, or bytes that do not match the entry's CRC-32.
class ZipReadError : public std::runtime_error {
public:
    ZipReadError(const std::string& entryName, std::string reason, bool checksumFailed)
        : std::runtime_error(entryName + ": " + reason),
          reason_(std::move(reason)),
          checksumFailed_(checksumFailed) {}

    // The reader's own words, such as "Compression method not supported".
    const std::string& reason() const { return reason_; }
    // The bytes were read but do not match the CRC-32 that the archive gives for them.
    bool checksumFailed() const { return checksumFailed_; }

private:
    std::string reason_;
    bool checksumFailed_;
};

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;                // as stored in the archive
    std::uint64_t declaredSize = 0;  // the uncompressed size that the directory claims
    bool isDirectory = false;        // the name ends in "/" or "\"
    bool isUnixSymlink = false;      // written on a Unix host with a mode that marks a link
    bool isStoredAsIs = false;  // neither compressed nor encrypted: its bytes lie in the archive
};

// A zip archive read from memory.
class ZipArchive {
public:
    // Called with each piece of an entry's bytes as it is read, in order.
    using ByteSink = std::function<void(std::string_view)>;

    // None when the bytes are not a zip archive whose directory can be read.
    static std::optional<ZipArchive> open(SharedBytes bytes);

    ZipArchive(ZipArchive&& other) noexcept;
    ZipArchive& operator=(ZipArchive&&) = delete;
    ZipArchive(const ZipArchive&) = delete;
    ~ZipArchive();

    const std::vector<ZipEntry>& entries() const { return entries_; }

    // Reads the entry to its end, so that a CRC error surfaces, passing each piece to `sink` as it
    // arrives. Gives its bytes: a slice of the archive for an entry stored as is, else the memory
    // they were inflated into, taken from `arena` when it has room for the declared size. None as
    // soon as the entry turns out longer than `limit` (reading stops there). Throws ZipReadError.
    std::optional<SharedBytes> read(const ZipEntry& entry, std::uint64_t limit,
                                    const ByteSink& sink = nullptr,
                                    ByteArena* arena = nullptr) const;

private:
    ZipArchive(std::unique_ptr<ArchiveSource> source, zip_t* archive,
               std::vector<ZipEntry> entries);

    std::unique_ptr<ArchiveSource> source_;
    zip_t* archive_;
    std::vector<ZipEntry> entries_;
};

}  // namespace snoopwick
