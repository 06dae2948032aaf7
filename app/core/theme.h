#pragma once
// The game's one light theme: colour roles, type scale and control metrics. Screens name colours
// by role; the presentation layer turns these values into Qt Quick styling.

#include <cstdint>
#include <string_view>

namespace snoopwick {

// A colour as 0xAARRGGBB.
using Argb = std::uint32_t;

struct ColourRoles {
    Argb navy;            // primary and seed: top bars, welcome background, outlines
    Argb coral;           // main call-to-action buttons
    Argb teal;            // Random Mystery, "solved" badge
    Argb cream;           // cards, speech panel
    Argb errorRed;        // error toasts
    Argb pageBackground;  // background of all screens
    Argb ink;             // body and display text
    Argb gold;            // earned stars, welcome subtitle, speech panel border
    Argb slate;           // secondary text, unearned stars
    Argb deepNavy;        // normal toasts, picture placeholder while loading
    Argb cardEdge;        // card borders
    Argb focusViolet;     // keyboard focus highlight (already at its 25 % opacity)
};

struct TextStyle {
    double pixelSize;
    int weight;  // 100 to 900, as in CSS
    double letterSpacing = 0;
    double lineHeight = 1;  // multiple of the font size
};

struct TypeScale {
    TextStyle displaySmall;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
};

struct ButtonMetrics {
    double minWidth;
    double minHeight;
    double horizontalPadding;
    double verticalPadding;
    double cornerRadius;
    double outlineWidth;  // 0 for filled buttons
    TextStyle label;
};

struct ScrollbarMetrics {
    double thickness;
    double cornerRadius;
    double trackOpacity;        // navy track
    double trackBorderOpacity;  // deep navy border of the track
};

struct Theme {
    ColourRoles colours;
    TypeScale type;
    ButtonMetrics filledButton;
    ButtonMetrics outlinedButton;
    double cardCornerRadius;
    double cardBorderWidth;
    double textFieldCornerRadius;
    double textFieldPadding;
    ScrollbarMetrics scrollbar;
    int changeAnimationMs;  // how long a change of theme takes to blend in
    double toastTextSize;
};

// The theme of the whole game; built once per root.
Theme buildTheme();

}  // namespace snoopwick
