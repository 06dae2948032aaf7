#pragma once

#include <filesystem>
#include <vector>

#include "data/packs/installed_pack_record.h"

namespace snoopwick {

// What the library needs of the pack installer: repair the packs folder, then list its index.
class InstalledPackSource {
public:
    virtual ~InstalledPackSource() = default;
    virtual void recover() = 0;
    virtual std::vector<InstalledPackRecord> installed() = 0;
    virtual std::filesystem::path packsRoot() const = 0;
};

}  // namespace snoopwick
