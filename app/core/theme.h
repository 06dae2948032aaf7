#pragma once
// The game's one light theme as C++ reads it: the tokens of theme_tokens.h in plain structs, and
// the looks of the puzzle tiles. The presentation layer turns the same values into Qt Quick styling.

#include <array>
#include <cstdint>

#include "core/theme_tokens.h"

namespace snoopwick {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

struct TextStyle {
    double pixelSize;
    int weight;  // 100 to 900, as in CSS
    double letterSpacing = 0;
    double lineHeight = 1;  // multiple of the font size

    // The distance between baselines in logical pixels.
    double lineSpacing() const { return pixelSize * lineHeight; }
};

#define SNOOPWICK_THEME_FIELD(type, name, value) type name = value;
#define SNOOPWICK_COLOUR_FIELD(name, value) SNOOPWICK_THEME_FIELD(Argb, name, value)
#define SNOOPWICK_TEXT_STYLE_FIELD(name, size, weight, spacing, lineHeight) \
    TextStyle name{size, weight, spacing, lineHeight};
#define SNOOPWICK_LENGTH_FIELD(name, value) SNOOPWICK_THEME_FIELD(double, name, value)
#define SNOOPWICK_INT_FIELD(name, value) SNOOPWICK_THEME_FIELD(int, name, value)

struct ThemeColours {
    SNOOPWICK_THEME_COLOURS(SNOOPWICK_COLOUR_FIELD)
};
struct TypeScale {
    SNOOPWICK_THEME_TEXT_STYLES(SNOOPWICK_TEXT_STYLE_FIELD)
};
struct ThemeLengths {
    SNOOPWICK_THEME_LENGTHS(SNOOPWICK_LENGTH_FIELD)
};
struct ThemeDurations {
    SNOOPWICK_THEME_DURATIONS(SNOOPWICK_INT_FIELD)
};
struct ThemeOpacities {
    SNOOPWICK_THEME_OPACITIES(SNOOPWICK_LENGTH_FIELD)
};
struct ThemeCounts {
    SNOOPWICK_THEME_COUNTS(SNOOPWICK_INT_FIELD)
};

#undef SNOOPWICK_THEME_FIELD
#undef SNOOPWICK_COLOUR_FIELD
#undef SNOOPWICK_TEXT_STYLE_FIELD
#undef SNOOPWICK_LENGTH_FIELD
#undef SNOOPWICK_INT_FIELD

// How a puzzle tile looks in one of its states.
struct TileLook {
    Argb face;
    Argb border;
    double borderWidth;
    double contentOpacity;  // of the letter, picture or number on it
};

struct Theme {
    ThemeColours colours;
    TypeScale type;
    ThemeLengths lengths;
    ThemeDurations durations;
    ThemeOpacities opacities;
    ThemeCounts counts;
    // A look per tile state, in the order of TileState: normal, selected, correct, wrong, hinted,
    // faded.
    std::array<TileLook, 6> tileLooks{{
        {0xFFFFFFFF, 0xFFD9CFB8, 1.5, 1},   // normal: white, light tan
        {0xFFE3EEFF, 0xFF1B2A6B, 3, 1},     // selected: light blue, navy
        {0xFFDDF5E6, 0xFF12877D, 3, 1},     // correct: light green, teal
        {0xFFFDE2DF, 0xFFB42318, 3, 1},     // wrong: light red, red
        {0xFFFFF5C7, 0xFFF59E0B, 3, 1},     // hinted: light yellow, amber
        {0xFFEFEFEF, 0xFFD9CFB8, 3, 0.35},  // faded: light grey, light tan
    }};
};

// The theme of the whole game: one instance that QML's Theme and the C++ layout helpers share.
const Theme& theme();

}  // namespace snoopwick
