#include "data/packs/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/packs/archive_source.h"

namespace snoopwick {
namespace {

constexpr std::uint32_t kUnixFileTypeMask = 0170000;
constexpr std::uint32_t kUnixSymlinkType = 0120000;

// Entries are read in pieces this large, so that each piece is still in the cache when the sink
// (a hash) goes over it.
constexpr std::size_t kPieceBytes = 1 << 16;

bool endsWithSeparator(std::string_view name) {
    return !name.empty() && (name.back() == '/' || name.back() == '\\');
}

ZipReadError readError(const ZipEntry& entry, zip_error_t* error) {
    return ZipReadError(entry.name, zip_error_strerror(error),
                        zip_error_code_zip(error) == ZIP_ER_CRC);
}

// The memory that an entry is inflated into and that then keeps its bytes: a piece of the arena
// when it has room for the declared size, else a buffer of the entry's own, which also takes over
// when the entry turns out longer than it declared.
class InflatedBytes {
public:
    InflatedBytes(ByteArena* arena, std::size_t capacity) {
        if (arena && capacity <= arena->room()) {
            arena_ = arena;
            data_ = arena->take(capacity);
            capacity_ = capacity;
        } else {
            reallocate(capacity);
        }
    }
    InflatedBytes(const InflatedBytes&) = delete;
    InflatedBytes& operator=(const InflatedBytes&) = delete;
    ~InflatedBytes() {
        if (arena_) arena_->giveBackFrom(data_);
    }

    std::size_t room() const { return capacity_ - size_; }
    char* end() { return data_ + size_; }
    // The caller wrote `count` bytes at end(); gives them.
    std::string_view added(std::size_t count) {
        size_ += count;
        return {end() - count, count};
    }

    std::string_view append(std::string_view bytes) {
        if (room() < bytes.size()) reallocate(std::max(size_ + bytes.size(), 2 * capacity_));
        if (!bytes.empty()) std::memcpy(end(), bytes.data(), bytes.size());
        size_ += bytes.size();
        return {end() - bytes.size(), bytes.size()};
    }

    SharedBytes share() && {
        if (arena_) {
            arena_->giveBackFrom(end());
            return std::exchange(arena_, nullptr)->share(data_, size_);
        }
        // A declared size that lied on the large side must not leave its memory reserved.
        if (size_ < capacity_ / 2) reallocate(size_);
        return SharedBytes(std::move(own_), data_, size_);
    }

private:
    void reallocate(std::size_t capacity) {
        // Not zero-filled: every byte is written before it is read.
        auto larger = std::make_shared_for_overwrite<char[]>(capacity);
        if (size_ > 0) std::memcpy(larger.get(), data_, size_);
        if (arena_) std::exchange(arena_, nullptr)->giveBackFrom(data_);
        own_ = std::move(larger);
        data_ = own_.get();
        capacity_ = capacity;
    }

    ByteArena* arena_ = nullptr;  // while the bytes lie there
    std::shared_ptr<char[]> own_;
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t size_ = 0;
};

// Reads one open entry through libzip, piece by piece, counting its bytes against the limit.
class EntryReader {
public:
    EntryReader(zip_file_t* file, const ZipEntry& entry, std::uint64_t limit,
                const ZipArchive::ByteSink& sink, const ArchiveSource& source)
        : file_(file), entry_(entry), limit_(limit), sink_(sink), source_(source) {}

    // An entry stored as is: libzip copies each piece from the archive into `scratch_`, and the
    // source tells from where, so that the bytes are then shared from the archive.
    std::optional<SharedBytes> shareFromArchive() {
        const std::string_view archive = source_.bytes().view();
        std::size_t start = 0;
        while (true) {
            const auto count = next(scratch_.get(), kPieceBytes);
            if (!count) return std::nullopt;
            if (*count == 0) return source_.bytes().slice(start, total_);
            const std::size_t before = total_ - *count;
            const auto from = source_.copiedFrom(scratch_.get(), *count);
            if (!from || (before > 0 && start + before != *from)) {
                // Not copied straight from the archive: the entry gets memory of its own after all.
                InflatedBytes own(nullptr, declaredSize());
                own.append(archive.substr(start, before));
                pass(own.append({scratch_.get(), *count}));
                return inflateInto(own);
            }
            if (before == 0) start = *from;
            pass(archive.substr(*from, *count));
        }
    }

    // Any other entry: inflated straight into `bytes` while they have room; past that through
    // `scratch_`, which is also how the end of an entry that fills them exactly is seen.
    std::optional<SharedBytes> inflateInto(InflatedBytes& bytes) {
        while (true) {
            const bool direct = bytes.room() > 0;
            char* target = direct ? bytes.end() : scratch_.get();
            const auto count =
                next(target, direct ? std::min(kPieceBytes, bytes.room()) : kPieceBytes);
            if (!count) return std::nullopt;
            if (*count == 0) return std::move(bytes).share();
            pass(direct ? bytes.added(*count) : bytes.append({scratch_.get(), *count}));
        }
    }

    std::size_t declaredSize() const {
        return static_cast<std::size_t>(std::min(limit_, entry_.declaredSize));
    }

private:
    // The size of the next piece, read into `target`: 0 at the end of the entry (where libzip
    // checks its CRC), none once the entry is longer than the limit.
    std::optional<std::size_t> next(char* target, std::size_t room) {
        const zip_int64_t read = zip_fread(file_, target, room);
        if (read < 0) throw readError(entry_, zip_file_get_error(file_));
        total_ += static_cast<std::uint64_t>(read);
        if (total_ > limit_) return std::nullopt;
        return static_cast<std::size_t>(read);
    }

    void pass(std::string_view piece) const {
        if (sink_) sink_(piece);
    }

    zip_file_t* file_;
    const ZipEntry& entry_;
    std::uint64_t limit_;
    const ZipArchive::ByteSink& sink_;
    const ArchiveSource& source_;
    // On the heap: 64 KiB is too much for the stack of a worker thread on some systems.
    std::unique_ptr<char[]> scratch_ = std::make_unique_for_overwrite<char[]>(kPieceBytes);
    std::size_t total_ = 0;
};

}  // namespace

std::optional<ZipArchive> ZipArchive::open(SharedBytes bytes) {
    auto source = std::make_unique<ArchiveSource>(std::move(bytes));
    zip_source_t* zipSource = source->makeZipSource();
    if (!zipSource) return std::nullopt;
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(zipSource, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(zipSource);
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
        entry.isStoredAsIs =
            (stat.valid & ZIP_STAT_COMP_METHOD) && (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
            stat.comp_method == ZIP_CM_STORE && stat.encryption_method == ZIP_EM_NONE;
        entries.push_back(std::move(entry));
    }
    return ZipArchive(std::move(source), archive, std::move(entries));
}

ZipArchive::ZipArchive(std::unique_ptr<ArchiveSource> source, zip_t* archive,
                       std::vector<ZipEntry> entries)
    : source_(std::move(source)), archive_(archive), entries_(std::move(entries)) {}

ZipArchive::ZipArchive(ZipArchive&& other) noexcept
    : source_(std::move(other.source_)),
      archive_(other.archive_),
      entries_(std::move(other.entries_)) {
    other.archive_ = nullptr;
}

ZipArchive::~ZipArchive() {
    if (archive_) zip_discard(archive_);
}

std::optional<SharedBytes> ZipArchive::read(const ZipEntry& entry, std::uint64_t limit,
                                            const ByteSink& sink, ByteArena* arena) const {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(archive_, entry.index, 0), &zip_fclose);
    if (!file) throw readError(entry, zip_get_error(archive_));

    EntryReader reader(file.get(), entry, limit, sink, *source_);
    if (entry.isStoredAsIs) return reader.shareFromArchive();
    InflatedBytes bytes(arena, reader.declaredSize());
    return reader.inflateInto(bytes);
}

}  // namespace snoopwick
