/*
 * Finds map entries and cases by scanning in order, so the first match wins and the built-in pack
 * hides an installed case with the same id. Results point into the searched data and hold no
 * copies.
 */
#include "domain/models/case_pack.h"

namespace snoopwick {

const std::string* findIn(const OrderedTextMap& map, const std::string& key) {
    for (const auto& [k, v] : map) {
        if (k == key) return &v;
    }
    return nullptr;
}

std::optional<std::pair<const CasePack*, const MysteryCase*>> Library::findCase(
    const std::string& caseId) const {
    for (const CasePack* pack : packs()) {
        for (const MysteryCase& c : pack->cases) {
            if (c.caseId == caseId) return std::make_pair(pack, &c);
        }
    }
    return std::nullopt;
}

std::vector<const CasePack*> Library::packs() const {
    std::vector<const CasePack*> all{&builtIn};
    // These pointers dangle once `installed` reallocates or the library goes away.
    for (const CasePack& pack : installed) all.push_back(&pack);
    return all;
}

}  // namespace snoopwick
