#pragma once

#include <QString>
#include <QVariantMap>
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

    // The tile as QML reads it: pack, picturePath, earned, name, status.
    QVariantMap toVariant() const;

    bool operator==(const BadgeTile&) const = default;
};

}  // namespace snoopwick
