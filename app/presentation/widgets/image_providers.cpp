/*
 * Registers both providers, each with its own subfolder for kept files, or with none when no
 * folder is given.
 */
#include "widgets/image_providers.h"

#include "app/fonts.h"
#include "widgets/emoji_picture_provider.h"
#include "widgets/picture_provider.h"

namespace snoopwick {

void addImageProviders(QQmlEngine& engine, std::shared_ptr<const AssetBundle> assets,
                       std::optional<std::filesystem::path> keptFolder) {
    // The emoji provider's store removes everything but its current revision from the folder it
    // gets, so the two must not share one.
    const auto folderFor = [&keptFolder](const char* name) {
        return keptFolder ? std::optional(*keptFolder / name) : std::nullopt;
    };
    engine.addImageProvider(QLatin1String(PictureProvider::kName),
                            new PictureProvider(std::move(assets), folderFor("pictures")));
    engine.addImageProvider(QLatin1String(EmojiPictureProvider::kName),
                            new EmojiPictureProvider(fonts::emoji(), folderFor("emoji")));
}

}  // namespace snoopwick
