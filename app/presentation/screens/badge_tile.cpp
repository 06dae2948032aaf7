/*
 * Words a pack's badge from its manifest and the player's progress. Whether it is earned comes
 * from the progress's badge list, not from counting solved cases.
 */
#include "screens/badge_tile.h"

#include <algorithm>

namespace snoopwick {

BadgeTile BadgeTile::of(std::shared_ptr<const CasePack> pack, const PlayerProgress& progress) {
    const PackManifest& manifest = pack->manifest;
    const QString title = QString::fromStdString(manifest.title);
    BadgeTile tile;
    tile.picturePath = QString::fromStdString(manifest.badgeImage.value_or(""));
    tile.earned = std::ranges::find(progress.badges, manifest.packId) != progress.badges.end();
    tile.name = manifest.badgeName ? QString::fromStdString(*manifest.badgeName) : title;
    tile.status = tile.earned ? QStringLiteral("Earned!")
                              : QStringLiteral("Solve all %1 %2 cases")
                                    .arg(QString::number(pack->cases.size()), title);
    // Moved last: until here the title, badge and case count are read through `pack`, which is
    // null after the move.
    tile.pack = std::move(pack);
    return tile;
}

}  // namespace snoopwick
