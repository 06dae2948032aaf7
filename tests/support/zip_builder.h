#pragma once
// Writes zip archives byte by byte, so that tests can make the hostile ones no zip library would:
// sizes and CRCs that lie, link entries, names with any characters, methods that libzip lacks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace snoopwick::testing {

struct ZipEntrySpec {
    std::string name;
    std::string data;
    bool deflate = false;
    std::optional<std::uint32_t> declaredSize;  // the real size when not set
    std::optional<std::uint32_t> crc;           // the real CRC-32 when not set
    std::uint32_t unixMode = 0100644;           // 0120777 marks a symbolic link
    // The compression method written in the headers over the data as given (9 is Deflate64, 14
    // LZMA); deflated or stored after `deflate` when not set.
    std::optional<std::uint16_t> method;
    bool encrypted = false;  // the flag of traditional PKWARE encryption
};

class ZipBuilder {
public:
    ZipBuilder& add(ZipEntrySpec entry);
    ZipBuilder& add(std::string name, std::string data);
    ZipBuilder& addDirectory(std::string name);
    std::string build() const;

private:
    std::vector<ZipEntrySpec> entries_;
};

}  // namespace snoopwick::testing
