/*
 * Turns the theme's token lists into a QML singleton by expanding each list twice: once with a
 * macro that declares properties and once with one that writes their getters. The getters read
 * theme() at each call and ignore the value given in the list, while the font families and tile
 * lists are members filled by the constructor. Since the properties are CONSTANT, QML bindings are
 * not told of a later change.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "core/theme.h"

// Each token of theme_tokens.h becomes a constant property of the same name. Kept outside the
// class so that moc, which expands them, sees the same lines as the compiler.
#define SNOOPWICK_QML_COLOUR(name, value) Q_PROPERTY(QColor name READ name CONSTANT)
// One style yields two properties: bodyLarge gives bodyLarge and bodyLargeLineHeight, as a QFont
// carries no line height.
#define SNOOPWICK_QML_TEXT_STYLE(name, size, weight, spacing, lineHeight) \
    Q_PROPERTY(QFont name READ name CONSTANT)                             \
    Q_PROPERTY(qreal name##LineHeight READ name##LineHeight CONSTANT)
// Serves opacities as well as lengths, as both are read as qreal.
#define SNOOPWICK_QML_LENGTH(name, value) Q_PROPERTY(qreal name READ name CONSTANT)
#define SNOOPWICK_QML_INT(name, value) Q_PROPERTY(int name READ name CONSTANT)

// fromRgba keeps the alpha byte, which the QColor constructor from a QRgb would ignore.
#define SNOOPWICK_READ_COLOUR(name, value) \
    QColor name() const { return QColor::fromRgba(theme().colours.name); }
#define SNOOPWICK_READ_TEXT_STYLE(name, size, weight, spacing, lineHeight) \
    QFont name() const { return fontOf(theme().type.name); }               \
    qreal name##LineHeight() const { return theme().type.name.lineSpacing(); }
#define SNOOPWICK_READ_LENGTH(name, value) \
    qreal name() const { return theme().lengths.name; }
#define SNOOPWICK_READ_DURATION(name, value) \
    int name() const { return theme().durations.name; }
#define SNOOPWICK_READ_OPACITY(name, value) \
    qreal name() const { return theme().opacities.name; }
#define SNOOPWICK_READ_COUNT(name, value) \
    int name() const { return theme().counts.name; }

namespace snoopwick {

// The theme as QML sees it: `Theme.navy`, `Theme.bodyLarge`, `Theme.spacingM`, ...
class SNOOPWICK_APP_EXPORT ThemeSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    SNOOPWICK_THEME_COLOURS(SNOOPWICK_QML_COLOUR)
    SNOOPWICK_THEME_TEXT_STYLES(SNOOPWICK_QML_TEXT_STYLE)
    SNOOPWICK_THEME_LENGTHS(SNOOPWICK_QML_LENGTH)
    SNOOPWICK_THEME_DURATIONS(SNOOPWICK_QML_INT)
    SNOOPWICK_THEME_OPACITIES(SNOOPWICK_QML_LENGTH)
    SNOOPWICK_THEME_COUNTS(SNOOPWICK_QML_INT)

    Q_PROPERTY(QString fontFamily MEMBER fontFamily_ CONSTANT)
    Q_PROPERTY(QString emojiFamily MEMBER emojiFamily_ CONSTANT)
    Q_PROPERTY(QString iconFamily MEMBER iconFamily_ CONSTANT)

    // Puzzle tiles: each list is indexed by the tile's state (a TileState value).
    Q_PROPERTY(QList<QColor> tileFaces MEMBER tileFaces_ CONSTANT)
    Q_PROPERTY(QList<QColor> tileBorders MEMBER tileBorders_ CONSTANT)
    Q_PROPERTY(QList<qreal> tileBorderWidths MEMBER tileBorderWidths_ CONSTANT)
    Q_PROPERTY(QList<qreal> tileContentOpacities MEMBER tileContentOpacities_ CONSTANT)

public:
    explicit ThemeSingleton(QObject* parent = nullptr);

    // Takes the same lists as the properties above: a list left out here would leave its READ
    // names without a getter.
    SNOOPWICK_THEME_COLOURS(SNOOPWICK_READ_COLOUR)
    SNOOPWICK_THEME_TEXT_STYLES(SNOOPWICK_READ_TEXT_STYLE)
    SNOOPWICK_THEME_LENGTHS(SNOOPWICK_READ_LENGTH)
    SNOOPWICK_THEME_DURATIONS(SNOOPWICK_READ_DURATION)
    SNOOPWICK_THEME_OPACITIES(SNOOPWICK_READ_OPACITY)
    SNOOPWICK_THEME_COUNTS(SNOOPWICK_READ_COUNT)

private:
    static QFont fontOf(const TextStyle& style);

    QString fontFamily_, emojiFamily_, iconFamily_;
    // Filled once by the constructor, in the order of theme().tileLooks, and not changed
    // afterwards.
    QList<QColor> tileFaces_, tileBorders_;
    QList<qreal> tileBorderWidths_, tileContentOpacities_;
};

}  // namespace snoopwick
