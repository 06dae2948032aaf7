/*
 * Picks the emoji family at compile time and registers the game's fonts with Qt; loadGameFonts
 * needs the QGuiApplication to exist first.
 */
#include "app/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace snoopwick::fonts {

QString emoji() {
#ifdef _WIN32
    return QStringLiteral("Segoe UI Emoji");
#else
    return QStringLiteral("Noto Color Emoji");
#endif
}

void loadGameFonts(const std::filesystem::path& folder) {
    for (const char* file : {"Andika-Regular.ttf", "Andika-Bold.ttf", "MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromStdU16String((folder / file).u16string()));
    QFont font(kText);
    // Set in pixels, so the size does not depend on the screen's DPI.
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
}

}  // namespace snoopwick::fonts
