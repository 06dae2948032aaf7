#pragma once

#include <QString>
#include <filesystem>
#include <future>

namespace snoopwick::fonts {

// Andika: drawn for beginning readers (clear a/g shapes, distinct I/l/1). Shipped with the game.
inline const QString kText = QStringLiteral("Andika");
// Material Icons: the game's icons as glyphs, coloured like text. Shipped with the game.
inline const QString kIcons = QStringLiteral("Material Icons");

// The family that draws colour emoji on this system. Emoji text names it explicitly: otherwise
// Qt draws an emoji followed by U+FE0F in the text font's black glyph when that font has one.
QString emoji();

// Registers the game's own font files from `folder` and makes the text family the default.
// A missing file leaves the system's fallback in place; the game still starts.
void loadGameFonts(const std::filesystem::path& folder);

// The same in two halves, so that reading the files overlaps the making of the view: they are
// registered on a thread of their own (Qt's font database may be used from any thread), and
// `finish`, on the GUI thread, waits for them and makes the text family the default.
class GameFontLoading {
public:
    explicit GameFontLoading(std::filesystem::path folder);
    void finish();

private:
    std::future<void> registered_;
};

}  // namespace snoopwick::fonts
