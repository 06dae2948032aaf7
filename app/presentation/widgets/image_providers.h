#pragma once

#include <QQmlEngine>
#include <memory>

#include "platform/asset_bundle.h"

namespace snoopwick {

// Gives `engine` the game's pictures ("image://picture/...") and its emoji pictures
// ("image://emoji/..."); the engine owns the providers.
void addImageProviders(QQmlEngine& engine, std::shared_ptr<const AssetBundle> assets);

}  // namespace snoopwick
