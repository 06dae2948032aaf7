#pragma once

#include <QString>
#include <memory>

#include "domain/models/case_pack.h"
#include "domain/models/progress.h"

namespace snoopwick {

// The badge of one playable pack on the collection screen, already worded.
struct BadgeTile {
    std::shared_ptr<const CasePack> pack;
    QString picturePath;  // relative to the pack's root; empty shows the medal emoji
    bool earned = false;
    QString name;
    QString status;

    static BadgeTile of(std::shared_ptr<const CasePack> pack, const PlayerProgress& progress);

    bool operator==(const BadgeTile&) const = default;
};

}  // namespace snoopwick
