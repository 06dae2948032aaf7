/*
 * Builds QML fonts from the theme's text styles and copies the tile looks, once at construction,
 * into four parallel lists.
 */
#include "app/theme_singleton.h"

#include "app/fonts.h"

namespace snoopwick {

QFont ThemeSingleton::fontOf(const TextStyle& style) {
    QFont font(fonts::kText);
    // The cast drops any fraction: 15.5 becomes 15.
    font.setPixelSize(static_cast<int>(style.pixelSize));
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    if (style.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

ThemeSingleton::ThemeSingleton(QObject* parent)
    : QObject(parent), fontFamily_(fonts::kText), emojiFamily_(fonts::emoji()), iconFamily_(fonts::kIcons) {
    // One append to each list per look keeps index i meaning the same state in all four.
    for (const TileLook& look : theme().tileLooks) {
        tileFaces_.append(QColor::fromRgba(look.face));
        tileBorders_.append(QColor::fromRgba(look.border));
        tileBorderWidths_.append(look.borderWidth);
        tileContentOpacities_.append(look.contentOpacity);
    }
}

}  // namespace snoopwick
