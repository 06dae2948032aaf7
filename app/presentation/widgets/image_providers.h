#pragma once

#include <QQmlEngine>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/asset_bundle.h"

namespace snoopwick {

// Gives `engine` the game's pictures ("image://picture/...") and its emoji pictures
// ("image://emoji/..."), the latter kept between runs in `emojiFolder` when there is one; the
// engine owns the providers.
void addImageProviders(QQmlEngine& engine, std::shared_ptr<const AssetBundle> assets,
                       std::optional<std::filesystem::path> emojiFolder = std::nullopt);

}  // namespace snoopwick
