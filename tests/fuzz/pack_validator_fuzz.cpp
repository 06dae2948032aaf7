// Fuzz target: any bytes given to the pack validator give a pack, a rejection or a reader fault,
// never a crash, a hang or unbounded memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/packs/pack_validation_exception.h"
#include "data/packs/pack_validator.h"
#include "data/packs/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const snoopwick::PackValidator validator = snoopwick::PackValidator::forThisBuild();
    try {
        validator.validate(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const snoopwick::PackValidationException&) {
    } catch (const snoopwick::ZipReadError&) {
    }
    return 0;
}
