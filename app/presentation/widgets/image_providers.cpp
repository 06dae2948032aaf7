#include "widgets/image_providers.h"

#include "app/fonts.h"
#include "widgets/emoji_picture_provider.h"
#include "widgets/picture_provider.h"

namespace snoopwick {

void addImageProviders(QQmlEngine& engine, std::shared_ptr<const AssetBundle> assets,
                       std::optional<std::filesystem::path> emojiFolder) {
    engine.addImageProvider(QLatin1String(PictureProvider::kName),
                            new PictureProvider(std::move(assets)));
    engine.addImageProvider(QLatin1String(EmojiPictureProvider::kName),
                            new EmojiPictureProvider(fonts::emoji(), std::move(emojiFolder)));
}

}  // namespace snoopwick
