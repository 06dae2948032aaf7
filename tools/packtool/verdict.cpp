/*
 * Builds the one-line texts for an accepted and a rejected pack.
 */
#include "verdict.h"

namespace snoopwick::packtool {

std::string summaryOf(const ValidatedPack& pack) {
    // Only a count of exactly 1 takes the singular; 0 gives "0 cases".
    return pack.manifest.title + " " + pack.manifest.version.toString() + ", " +
           std::to_string(pack.cases.size()) + (pack.cases.size() == 1 ? " case" : " cases");
}

std::string describe(const PackValidationException& rejection) {
    std::string text = std::string(nameOf(rejection.reason())) + ": " + rejection.message();
    // The detail is optional, and without it no empty brackets appear.
    if (rejection.detail()) text += " (" + *rejection.detail() + ")";
    return text;
}

}  // namespace snoopwick::packtool
