#pragma once

#include <QQmlEngine>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/asset_bundle.h"

namespace snoopwick {

// Gives `engine` the game's pictures ("image://picture/...") and its emoji pictures
// ("image://emoji/..."), both kept between runs in folders of `keptFolder` when there is one; the
// engine owns the providers.
void addImageProviders(QQmlEngine& engine, std::shared_ptr<const AssetBundle> assets,
                       std::optional<std::filesystem::path> keptFolder = std::nullopt);

}  // namespace snoopwick
