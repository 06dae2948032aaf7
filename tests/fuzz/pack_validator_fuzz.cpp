// Fuzz target: any bytes given to the pack validator give a pack or a rejection, never a crash, a
// hang, unbounded memory or a fault of the zip reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/packs/pack_validation_exception.h"
#include "data/packs/pack_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const snoopwick::PackValidator validator = snoopwick::PackValidator::forThisBuild();
    try {
        validator.validate(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const snoopwick::PackValidationException&) {
    }
    return 0;
}
