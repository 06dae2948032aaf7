/*
 * Assembles a zip archive in memory. Each entry adds a local header and its data to one string and
 * a matching directory record to another, which is appended after the last entry and followed by
 * the end record. Overrides in an entry go into both headers alike, so the headers agree with each
 * other even where they misstate the data. Entries keep the order in which they were added, and
 * repeated names are written as they come.
 */
#include "support/zip_builder.h"

#include <zlib.h>

#include <stdexcept>

namespace snoopwick::testing {
namespace {

void put16(std::string& out, std::uint32_t v) {
    // Zip numbers are little-endian: 0x0800 is written as 00 08. Bits above the lowest 16 are
    // dropped.
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    // The low half goes first, so 0x04034b50 becomes 50 4B 03 04, which begins with the letters
    // PK.
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::string rawDeflate(const std::string& data) {
    z_stream stream{};
    // Negative window bits make zlib write a bare deflate stream without its own header and
    // checksum, which is the form zip entries hold.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound gives the worst-case size, so one call with Z_FINISH has room to complete; the
    // string is cut to the real length afterwards.
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    // The stream is released before the result is checked, so the throw below does not leak it.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

}  // namespace

ZipBuilder& ZipBuilder::add(ZipEntrySpec entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

ZipBuilder& ZipBuilder::add(std::string name, std::string data) {
    return add(ZipEntrySpec{.name = std::move(name), .data = std::move(data)});
}

ZipBuilder& ZipBuilder::addDirectory(std::string name) {
    // 040755 marks a directory. The name is written as given, so a trailing slash has to come from
    // the caller.
    return add(ZipEntrySpec{.name = std::move(name), .unixMode = 040755});
}

std::string ZipBuilder::build() const {
    constexpr std::uint32_t kUtf8Names = 0x0800;
    std::string archive;
    std::string directory;
    for (const ZipEntrySpec& entry : entries_) {
        const std::string deflated = entry.deflate ? rawDeflate(entry.data) : std::string();
        const std::string& stored = entry.deflate ? deflated : entry.data;
        // Zip defines the CRC over the uncompressed data, so it is taken from the entry's data
        // even when the deflated bytes are stored.
        const auto realCrc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                             static_cast<uInt>(entry.data.size())));
        const std::uint32_t crc = entry.crc.value_or(realCrc);
        const std::uint32_t size =
            entry.declaredSize.value_or(static_cast<std::uint32_t>(entry.data.size()));
        // An override changes only the number in the headers. Method 9 with deflate off writes the
        // data untouched but labelled as Deflate64.
        const std::uint32_t method = entry.method.value_or(entry.deflate ? 8 : 0);
        const std::uint32_t flags = kUtf8Names | (entry.encrypted ? 1 : 0);
        // Taken before the local header is written, because the directory record must point at
        // that header's first byte.
        const auto offset = static_cast<std::uint32_t>(archive.size());

        put32(archive, 0x04034b50);
        put16(archive, 20);
        put16(archive, flags);
        put16(archive, method);
        put32(archive, 0);  // time and date
        put32(archive, crc);
        // The compressed size is the true one even when the declared size is not, so the data's
        // end can still be found.
        put32(archive, static_cast<std::uint32_t>(stored.size()));
        put32(archive, size);
        put16(archive, static_cast<std::uint32_t>(entry.name.size()));
        put16(archive, 0);
        archive += entry.name;
        archive += stored;

        put32(directory, 0x02014b50);
        put16(directory, (3u << 8) | 20);  // made on Unix, so the mode below counts
        put16(directory, 20);
        put16(directory, flags);
        put16(directory, method);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, static_cast<std::uint32_t>(stored.size()));
        put32(directory, size);
        put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        // The Unix mode sits in the upper 16 bits of the external attributes: 0100644 is 0x81A4
        // and becomes 0x81A40000.
        put32(directory, entry.unixMode << 16);
        put32(directory, offset);
        directory += entry.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put32(archive, 0);
    // The entry count is written twice, for this disk and for the whole archive, which are the
    // same here.
    put16(archive, static_cast<std::uint32_t>(entries_.size()));
    put16(archive, static_cast<std::uint32_t>(entries_.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}

}  // namespace snoopwick::testing
