#pragma once

#include <optional>
#include <string>

#include "domain/models/case_pack.h"
#include "platform/std/folder_asset_bundle.h"
#include "support/temp_dir.h"

namespace snoopwick::testing {

// A built-in pack whose sounds are short tones among the assets of a temporary folder: the cue
// clueFound is a wav, hint an ogg, the ambience an ogg, and case "case-1" has a wav.
class BuiltInSounds {
public:
    // Makes the files; gives the reason when it could not.
    std::optional<std::string> make();

    const FolderAssetBundle& assets() const { return assets_; }
    const CasePack& pack() const { return pack_; }

private:
    TempDir folder_;
    FolderAssetBundle assets_{folder_.path()};
    CasePack pack_;
};

}  // namespace snoopwick::testing
