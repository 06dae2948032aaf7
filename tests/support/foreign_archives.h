#pragma once
// The sample pack as other zip tools write it: compression methods and encryption that packtool
// never uses, and damaged entries, for the tests of the validator and the fuzz corpus.

#include <cstdint>
#include <functional>
#include <string>

#include "support/zip_builder.h"

namespace snoopwick::testing {

// The sealed sample pack zipped by libzip with every entry compressed with `method` (a ZIP_CM_
// value) and, unless `encryption` is ZIP_EM_NONE, encrypted with that method under a password.
std::string sampleZippedWith(std::int32_t method, std::uint16_t encryption = 0);

// The sealed sample pack written entry by entry, stored, with `change` made to the entry `name`.
std::string sampleWithEntry(const std::string& name,
                            const std::function<void(ZipEntrySpec&)>& change);

}  // namespace snoopwick::testing
