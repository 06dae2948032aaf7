#pragma once
// Writes zip archives byte by byte, so that tests can make the hostile ones no zip library would:
// sizes and CRCs that lie, link entries, names with any characters.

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
