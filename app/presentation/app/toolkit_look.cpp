#include "app/toolkit_look.h"

#include <QQuickStyle>
#include <QQuickWindow>

namespace snoopwick {

void useGameToolkitLook() {
    // The game's own controls stand on QtQuick.Templates (importing a whole style costs start-up
    // time); anything that Qt Quick Controls makes for them, such as tool tips, takes the plain
    // style, which the theme can dress.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // Text is drawn as the platform's own glyphs: crisp at the game's sizes, which are never
    // animated, and cheaper on the first frame than distance fields, which are computed glyph by
    // glyph from each font's outlines before the first frame can show.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

}  // namespace snoopwick
