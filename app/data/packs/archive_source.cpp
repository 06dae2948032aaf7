/*
 * Serves an in-memory archive to libzip through a callback, and tracks which archive bytes the
 * latest reads copied where. libzip's commands arrive in answer, which keeps the read position and
 * the last error; read does the copying and maintains the run that copiedFrom consults. Only
 * reading and seeking are supported.
 */
#include "data/packs/archive_source.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace snoopwick {

zip_source_t* ArchiveSource::makeZipSource() {
    const auto callback = [](void* self, void* data, zip_uint64_t length,
                             zip_source_cmd_t command) {
        return static_cast<ArchiveSource*>(self)->answer(data, length, command);
    };
    return zip_source_function_create(callback, this, nullptr);
}

std::optional<std::size_t> ArchiveSource::copiedFrom(const char* to, std::size_t length) const {
    // Both ends must match exactly. If 100 bytes from offset 40 go to P and the next 50 to P +
    // 100, the run is {P, 40, 150}: asking for P and 150 gives 40, while P and 100 gives none.
    if (run_.to != to || run_.length != length) return std::nullopt;
    return run_.from;
}

std::int64_t ArchiveSource::answer(void* data, std::uint64_t length, int command) {
    switch (command) {
        case ZIP_SOURCE_OPEN:
            position_ = 0;
            return 0;
        case ZIP_SOURCE_READ:
            return read(static_cast<char*>(data), length);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:  // the archive owns this object
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = bytes_.size();
            stat->comp_size = bytes_.size();
            // Describes the source as plain stored bytes, so both sizes are equal. The valid mask
            // tells libzip which of these fields are filled in.
            stat->comp_method = ZIP_CM_STORE;
            stat->encryption_method = ZIP_EM_NONE;
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD |
                          ZIP_STAT_ENCRYPTION_METHOD;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            // libzip expects two ints here, its own error code followed by the system error, which
            // is always 0 for reads from memory.
            static_cast<int*>(data)[0] = error_;
            static_cast<int*>(data)[1] = 0;
            return 2 * sizeof(int);
        case ZIP_SOURCE_SEEK: {
            zip_error_t error;
            zip_error_init(&error);
            // libzip resolves the offset against the start, the current position or the end, and
            // gives a negative result when the target is out of range. position_ then stays as it
            // was.
            const zip_int64_t target =
                zip_source_seek_compute_offset(position_, bytes_.size(), data, length, &error);
            error_ = zip_error_code_zip(&error);
            zip_error_fini(&error);
            if (target < 0) return -1;
            position_ = static_cast<std::uint64_t>(target);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return static_cast<std::int64_t>(position_);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE;
        default:
            error_ = ZIP_ER_OPNOTSUPP;
            return -1;
    }
}

std::int64_t ArchiveSource::read(char* to, std::uint64_t length) {
    // Clamping the start to the size keeps the subtraction below from wrapping around. At the end
    // of the archive count is 0, which libzip takes as end of data.
    const std::size_t from =
        static_cast<std::size_t>(std::min<std::uint64_t>(position_, bytes_.size()));
    const std::size_t count =
        static_cast<std::size_t>(std::min<std::uint64_t>(length, bytes_.size() - from));
    if (count > 0) std::memcpy(to, bytes_.data() + from, count);
    // A read that continues the latest one on both sides extends its run; any other starts anew.
    if (run_.to && to == run_.to + run_.length && from == run_.from + run_.length)
        run_.length += count;
    else
        run_ = {to, from, count};
    position_ = from + count;
    return static_cast<std::int64_t>(count);
}

}  // namespace snoopwick
