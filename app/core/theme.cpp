#include "core/theme.h"

namespace snoopwick {

namespace {

// The toolkit-neutral base scale that the game's styles sit on (sizes in logical pixels).
constexpr TextStyle kDisplaySmall{36, 900, -0.5};
constexpr TextStyle kHeadlineMedium{28, 900};
constexpr TextStyle kHeadlineSmall{24, 800};
constexpr TextStyle kTitleLarge{22, 800};
constexpr TextStyle kTitleMedium{16, 700, 0.15};
constexpr TextStyle kBodyLarge{18, 400, 0, 1.45};
constexpr TextStyle kBodyMedium{16, 400, 0, 1.45};
constexpr TextStyle kBodySmall{13, 400, 0, 1.35};
constexpr TextStyle kLabelLarge{17, 800};
constexpr TextStyle kTag{14, 700};

}  // namespace

Theme buildTheme() {
    return Theme{
        .colours =
            {
                .navy = 0xFF1B2A6B,
                .coral = 0xFFE8543F,
                .teal = 0xFF12877D,
                .cream = 0xFFFFFDF7,
                .errorRed = 0xFFB42318,
                .pageBackground = 0xFFFFF8E7,
                .ink = 0xFF1F2335,
                .gold = 0xFFFFC53D,
                .slate = 0xFF5A5F73,
                .deepNavy = 0xFF111B4A,
                .cardEdge = 0xFFD9CFB8,
                .focusViolet = 0x407C3AED,
                .white = 0xFFFFFFFF,
                .scrim = 0x80000000,
                .pressedOnLight = 0x1F1B2A6B,  // navy at 12 %
                .pressedOnDark = 0x33FFFFFF,   // white at 20 %
                .hoveredOnDark = 0x1AFFFFFF,   // white at 10 %
                .overPicture = 0xD9FFFFFF,     // white at 85 %
                .wornHighlight = 0x4DFFC53D,   // gold at 30 %
                .speechPanel = 0xF5FFFDF7,     // cream at 96 %
                .spotOpen = 0xE6FFFFFF,        // white at 90 %
                .spotSearched = 0xD912877D,    // teal at 85 %
                .spotBonus = 0x59FFFFFF,       // white at 35 %
                .spotBonusRing = 0x8AFFFFFF,   // white at 54 %
                .paleYellow = 0xFFFFF3C4,
                .amber = 0xFFB7791F,
                .triedAnswer = 0xFFF2F0EA,
                .doneGreen = 0xFF2E7D32,
                .noticeAmber = 0xFFB26A00,
            },
        .type = {kDisplaySmall, kHeadlineMedium, kHeadlineSmall, kTitleLarge, kTitleMedium,
                 kBodyLarge, kBodyMedium, kBodySmall, kLabelLarge, kTag},
        .filledButton = {64, 56, 24, 16, 16, 0, {18, 800}},
        .outlinedButton = {64, 52, 24, 14, 16, 2, {17, 800}},
        .cardCornerRadius = 24,
        .cardBorderWidth = 1.5,
        .textFieldCornerRadius = 16,
        .textFieldPadding = 16,
        .scrollbar = {12, 8, 0.55, 0.60},
        .spacing = {.xxs = 2, .xs = 4, .s = 8, .m = 12, .l = 16, .xl = 24, .xxl = 32, .huge = 48},
        .radii = {.s = 8, .m = 12, .l = 16, .xl = 20, .xxl = 24, .logo = 48},
        .widths = {.dialog = 420,
                   .welcome = 520,
                   .reading = 720,
                   .form = 860,
                   .puzzle = 900,
                   .board = 1100,
                   .scene = 1300,
                   .twoColumnsFrom = 900},
        .puzzle =
            {
                .tileLooks = {{
                    {0xFFFFFFFF, 0xFFD9CFB8, 1.5, 1},     // normal: white, light tan
                    {0xFFE3EEFF, 0xFF1B2A6B, 3, 1},       // selected: light blue, navy
                    {0xFFDDF5E6, 0xFF12877D, 3, 1},       // correct: light green, teal
                    {0xFFFDE2DF, 0xFFB42318, 3, 1},       // wrong: light red, red
                    {0xFFFFF5C7, 0xFFF59E0B, 3, 1},       // hinted: light yellow, amber
                    {0xFFEFEFEF, 0xFFD9CFB8, 3, 0.35},    // faded: light grey, light tan
                }},
                .tileRadius = 14,
                .tileSpacing = 8,
                .minTile = 44,
                .wordSlot = 54,
                .wordLetter = 64,
                .clueCard = 90,
                .matchingOption = 84,
                .sortingPicture = 72,
                .countingPicture = 56,
                .countingAnswer = 76,
                .suspectCardWidth = 150,
                .basketMinWidth = 170,
                .basketMinHeight = 130,
                .draggedOpacity = 0.3,
                .faceChangeMs = 200,
                .memoryCard = 96,
                .sequenceStep = 60,
                .sequenceChoice = 80,
                .spotDifferenceTile = 72,
                .hiddenObjectTile = 84,
                .tilePictureStep = 4,
                .picturesSideBySideFrom = 560,
                .mazeMinSide = 200,
                .mazeMaxSide = 460,
                .mazeTrail = 0x663B82F6,
                .arrowButton = 58,
                .arrowIcon = 30,
            },
        .topBarHeight = 72,
        .speakerButton = 44,
        .speakerIcon = 26,
        .changeAnimationMs = 200,
        .toastTextSize = 16,
    };
}

}  // namespace snoopwick
