#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "domain/models/mystery_case.h"
#include "domain/models/pack_manifest.h"

namespace snoopwick {

// A map that keeps its entries in the order they were added (the order of the file they came from).
using OrderedTextMap = std::vector<std::pair<std::string, std::string>>;

// The value for `key` in an ordered map, or none.
const std::string* findIn(const OrderedTextMap& map, const std::string& key);

enum class PackOrigin { bundled, installed };

// One loaded pack. A value: a reload makes new packs.
struct CasePack {
    PackManifest manifest;
    PackOrigin origin = PackOrigin::bundled;
    // bundled: the asset folder such as "assets/content/quillmoor"; installed: the pack folder's path.
    std::string root;
    std::vector<MysteryCase> cases;
    OrderedTextMap backgrounds;  // caseId -> relative path of the scene picture
    OrderedTextMap caseCues;     // caseId -> relative path of the briefing sound
    OrderedTextMap globalCues;   // cue name -> relative path
    bool testSigned = false;
};

// The built-in pack and the installed packs, in the installer's order.
struct Library {
    CasePack builtIn;
    std::vector<CasePack> installed;

    // The first case with this id, searching the built-in pack first; none when no pack has it.
    std::optional<std::pair<const CasePack*, const MysteryCase*>> findCase(const std::string& caseId) const;

    // The built-in pack followed by every installed pack.
    std::vector<const CasePack*> packs() const;
};

}  // namespace snoopwick
