/*
 * Finds a case and its picture by scanning the packs in order; the first match wins.
 */
#include "screens/case_in_play.h"

namespace snoopwick {

PlayableCase findPlayableCase(Providers& registry, const std::string& caseId) {
    for (const auto& pack : registry.playablePacks().value()) {
        for (const MysteryCase& mysteryCase : pack->cases) {
            // Returning the shared pointer along with the case keeps the case pointer valid for
            // the caller.
            if (mysteryCase.caseId == caseId) return {pack, &mysteryCase};
        }
    }
    return {};
}

QString scenePicture(const CasePack& pack, const MysteryCase& mysteryCase) {
    const std::string* picture = findIn(pack.backgrounds, mysteryCase.caseId);
    return picture ? QString::fromStdString(*picture) : QString();
}

}  // namespace snoopwick
