/*
 * Registers the shipped font files, then sets the application font, either in one call or with the
 * registering on a second thread that is joined first.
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

namespace {

// Leaves the application font alone, so it can run off the GUI thread.
void registerFontFiles(const std::filesystem::path& folder) {
    for (const char* file : {"Andika-Regular.ttf", "Andika-Bold.ttf", "MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromStdU16String((folder / file).u16string()));
}

void makeTextFamilyTheDefault() {
    QFont font(kText);
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
}

}  // namespace

void loadGameFonts(const std::filesystem::path& folder) {
    registerFontFiles(folder);
    makeTextFamilyTheDefault();
}

// The explicit async policy starts the thread now; the default one could defer the work until
// `get`.
GameFontLoading::GameFontLoading(std::filesystem::path folder)
    : registered_(std::async(std::launch::async,
                             [folder = std::move(folder)] { registerFontFiles(folder); })) {}

void GameFontLoading::finish() {
    // Rethrows what the thread threw and empties the future, so `finish` may run only once.
    registered_.get();
    makeTextFamilyTheDefault();
}

}  // namespace snoopwick::fonts
