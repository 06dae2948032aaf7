#pragma once
// The game's one light theme: colour roles, type scale and control metrics. Screens name colours
// by role; the presentation layer turns these values into Qt Quick styling.

#include <array>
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
    Argb white;           // text and icons on navy, text fields, hint boxes
    Argb scrim;           // behind a modal dialog
    Argb pressedOnLight;  // a pressed outlined or icon button on a light background
    Argb pressedOnDark;   // a pressed icon button on navy
    Argb hoveredOnDark;   // an icon button under the pointer on navy
    Argb overPicture;     // the round background of a button drawn over a picture
    Argb wornHighlight;   // the fill of the dress-up item being worn
    Argb speechPanel;     // the speech panel's fill, cream that lets the scene show a little
    Argb spotOpen;        // a scene's spot not searched yet: white that lets the scene show through
    Argb spotSearched;    // a searched spot: teal that lets the scene show through
    Argb spotBonus;       // the bonus sparkle before it is found: a faint white
    Argb spotBonusRing;   // the bonus sparkle's ring
    Argb paleYellow;      // a pinned clue card, the badge card of the reveal
    Argb amber;           // the border of a pinned clue card
    Argb triedAnswer;     // an answer already tried and found wrong
    Argb doneGreen;       // the check of a completed line of the install log
    Argb noticeAmber;     // the sign of a refused or repaired line of the install log
};

struct TextStyle {
    double pixelSize;
    int weight;  // 100 to 900, as in CSS
    double letterSpacing = 0;
    double lineHeight = 1;  // multiple of the font size

    // The distance between baselines in logical pixels.
    double lineSpacing() const { return pixelSize * lineHeight; }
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
    TextStyle tag;  // the small labels over pictures ("Case 3", "✔ Solved")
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

// Space between and around elements, in logical pixels, smallest first.
struct Spacing {
    double xxs;
    double xs;
    double s;
    double m;
    double l;
    double xl;
    double xxl;
    double huge;
};

// Corner radii, smallest first.
struct CornerRadii {
    double s;    // tags, tool tips
    double m;    // toasts, small hint boxes
    double l;    // buttons, text fields, chips of collectibles
    double xl;   // dress-up chips
    double xxl;  // cards, the speech panel
    double logo;
};

// The widest that the content of each kind of screen grows; wider windows centre it.
struct ContentWidths {
    double dialog;   // the grown-up gate
    double welcome;  // the welcome card
    double reading;  // the legal texts
    double form;     // the grown-ups' screens and the evidence board
    double puzzle;   // a puzzle
    double board;    // the case board, the briefing and the collection
    double scene;    // the investigation
    // From this width the briefing and the investigation put picture and text side by side.
    double twoColumnsFrom;
};

// How a puzzle tile looks in one of its states.
struct TileLook {
    Argb face;
    Argb border;
    double borderWidth;
    double contentOpacity;  // of the letter, picture or number on it
};

// The tiles of the puzzle views: a look per tile state (normal, selected, correct, wrong, hinted,
// faded: the order of TileState), the grid's spacing and smallest tile, and the size that each
// view gives its tiles and cards.
struct PuzzleMetrics {
    std::array<TileLook, 6> tileLooks;
    double tileRadius;
    double tileSpacing;
    double minTile;  // a finger's width
    double wordSlot;
    double wordLetter;
    double clueCard;
    double matchingOption;
    double sortingPicture;
    double countingPicture;
    double countingAnswer;
    double suspectCardWidth;
    double basketMinWidth;
    double basketMinHeight;
    double draggedOpacity;  // a picture left in place while its copy is dragged
    int faceChangeMs;       // a tile's face blends into its new look
    double memoryCard;
    double sequenceStep;
    double sequenceChoice;
    double spotDifferenceTile;
    double hiddenObjectTile;
    // A colour emoji is a picture that each new pixel size decodes again: the pictures on tiles
    // take sizes in steps of this many pixels, so that the few sizes a screen uses stay cached.
    int tilePictureStep;
    // From this width the two pictures of a spot-the-difference stand side by side.
    double picturesSideBySideFrom;
    // The maze is a square as wide as the view, within these limits.
    double mazeMinSide;
    double mazeMaxSide;
    Argb mazeTrail;  // the squares on the cells that the detective has left: translucent blue
    double arrowButton;
    double arrowIcon;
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
    Spacing spacing;
    CornerRadii radii;
    ContentWidths widths;
    PuzzleMetrics puzzle;
    double topBarHeight;
    // The round speaker button beside a text that a child can hear again: a finger's width.
    double speakerButton;
    double speakerIcon;
    int changeAnimationMs;  // how long a change of theme takes to blend in
    double toastTextSize;
};

// The theme of the whole game; built once per root.
Theme buildTheme();

}  // namespace snoopwick
