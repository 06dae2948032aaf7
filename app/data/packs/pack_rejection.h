#pragma once

#include <string_view>

namespace snoopwick {

// Why a pack archive was refused. Each reason carries the sentence that the grown-up sees.
enum class PackRejection {
    notZip,
    tooLarge,
    missingManifest,
    reservedPack,
    appTooOld,
    missingFile,
    invalidJson,
    tooManyFiles,
    unsafePath,
    unsupportedFile,
    checksumMismatch,
    unsigned_,
    badSignature,
    caseCountMismatch,
    duplicateCase,
};

// The reason's name as written in the install log ("unsigned" for unsigned_).
std::string_view nameOf(PackRejection reason);

// The plain sentence for the grown-up.
std::string_view messageOf(PackRejection reason);

}  // namespace snoopwick
