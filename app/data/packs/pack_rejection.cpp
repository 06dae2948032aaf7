/*
 * Maps each rejection reason to two fixed texts through two switches of the same shape.
 * PackValidationException builds its what() text from the name when it is constructed, and looks
 * up the sentence when message() is called. Both functions return views of string literals, so the
 * results stay valid for the whole run.
 */
#include "data/packs/pack_rejection.h"

namespace snoopwick {

std::string_view nameOf(PackRejection reason) {
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a reason is added.
    switch (reason) {
        case PackRejection::notZip:
            return "notZip";
        case PackRejection::tooLarge:
            return "tooLarge";
        case PackRejection::missingManifest:
            return "missingManifest";
        case PackRejection::reservedPack:
            return "reservedPack";
        case PackRejection::appTooOld:
            return "appTooOld";
        case PackRejection::missingFile:
            return "missingFile";
        case PackRejection::invalidJson:
            return "invalidJson";
        case PackRejection::tooManyFiles:
            return "tooManyFiles";
        case PackRejection::unsafePath:
            return "unsafePath";
        case PackRejection::unsupportedFile:
            return "unsupportedFile";
        case PackRejection::checksumMismatch:
            return "checksumMismatch";
        // The enumerator needs its underscore because unsigned is a keyword.
        case PackRejection::unsigned_:
            return "unsigned";
        case PackRejection::badSignature:
            return "badSignature";
        case PackRejection::caseCountMismatch:
            return "caseCountMismatch";
        case PackRejection::duplicateCase:
            return "duplicateCase";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "unknown";
}

std::string_view messageOf(PackRejection reason) {
    switch (reason) {
        // Also covers an archive that holds no files and an entry that the zip reader cannot read.
        case PackRejection::notZip:
            return "This is not a readable Investigation Pack (.zip) file.";
        case PackRejection::tooLarge:
            return "This pack file is too large.";
        case PackRejection::missingManifest:
            return "This pack is missing its manifest.json.";
        case PackRejection::reservedPack:
            return "This pack id belongs to content already included with the game.";
        case PackRejection::appTooOld:
            return "This pack needs a newer version of Snoopwick. Please update the app first.";
        case PackRejection::missingFile:
            return "This pack is missing files it needs.";
        // Also covers well-formed JSON whose content breaks the expected format.
        case PackRejection::invalidJson:
            return "Part of this pack is not valid pack data.";
        case PackRejection::tooManyFiles:
            return "This pack contains too many files.";
        // Also covers links that have a target, and two names that differ only in letter case.
        case PackRejection::unsafePath:
            return "This pack contains files in unsafe locations, so it was blocked.";
        case PackRejection::unsupportedFile:
            return "This pack contains a file type the game does not accept.";
        // Also covers a file that checksums.json does not list.
        case PackRejection::checksumMismatch:
            return "This pack is damaged or was changed (checksum mismatch).";
        case PackRejection::unsigned_:
            return "This pack has not been signed by Brambleworks, so it cannot be installed.";
        case PackRejection::badSignature:
            return "This pack signature is not valid, so it cannot be installed.";
        case PackRejection::caseCountMismatch:
            return "The number of cases in this pack does not match its manifest.";
        case PackRejection::duplicateCase:
            return "This pack lists the same case twice.";
    }
    return "This pack could not be checked.";
}

}  // namespace snoopwick
