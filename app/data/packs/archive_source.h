#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "support/shared_bytes.h"

typedef struct zip_source zip_source_t;

namespace snoopwick {

// An archive's bytes as a libzip source that reads from memory and remembers where its latest run
// of reads copied from and to. When libzip copies a stored entry into a caller's buffer straight
// from the archive, the caller can thus find those bytes in the archive and share them instead of
// keeping them twice.
class ArchiveSource {
public:
    explicit ArchiveSource(SharedBytes bytes) : bytes_(std::move(bytes)) {}
    ArchiveSource(const ArchiveSource&) = delete;
    ArchiveSource& operator=(const ArchiveSource&) = delete;

    const SharedBytes& bytes() const { return bytes_; }

    // A libzip source over the bytes, or null when libzip cannot make one. It calls back into this
    // object, which must outlive it.
    zip_source_t* makeZipSource();

    // Where in the archive the `length` bytes now at `to` were copied from, when the latest run of
    // reads put exactly those bytes there.
    std::optional<std::size_t> copiedFrom(const char* to, std::size_t length) const;

    // Answers one of libzip's commands (its source callback).
    std::int64_t answer(void* data, std::uint64_t length, int command);

private:
    // Reads that copied contiguous archive bytes into contiguous memory.
    struct CopyRun {
        const char* to = nullptr;
        std::size_t from = 0;
        std::size_t length = 0;
    };

    std::int64_t read(char* to, std::uint64_t length);

    SharedBytes bytes_;
    std::uint64_t position_ = 0;
    int error_ = 0;
    CopyRun run_;
};

}  // namespace snoopwick
