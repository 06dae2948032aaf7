#include "app/theme_singleton.h"

#include "app/fonts.h"

namespace snoopwick {

namespace {

QColor colourOf(Argb argb) { return QColor::fromRgba(argb); }

QColor withOpacity(Argb argb, double opacity) {
    QColor colour = colourOf(argb);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

}  // namespace

QFont ThemeSingleton::fontOf(const TextStyle& style) const {
    QFont font(fonts::kText);
    font.setPixelSize(static_cast<int>(style.pixelSize));
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    if (style.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

ThemeSingleton::ThemeSingleton(QObject* parent) : QObject(parent) {
    const Theme theme = buildTheme();
    const ColourRoles& c = theme.colours;
    navy_ = colourOf(c.navy);
    coral_ = colourOf(c.coral);
    teal_ = colourOf(c.teal);
    cream_ = colourOf(c.cream);
    errorRed_ = colourOf(c.errorRed);
    pageBackground_ = colourOf(c.pageBackground);
    ink_ = colourOf(c.ink);
    gold_ = colourOf(c.gold);
    slate_ = colourOf(c.slate);
    deepNavy_ = colourOf(c.deepNavy);
    cardEdge_ = colourOf(c.cardEdge);
    focusViolet_ = colourOf(c.focusViolet);
    white_ = colourOf(c.white);
    scrim_ = colourOf(c.scrim);
    pressedOnLight_ = colourOf(c.pressedOnLight);
    pressedOnDark_ = colourOf(c.pressedOnDark);
    hoveredOnDark_ = colourOf(c.hoveredOnDark);
    overPicture_ = colourOf(c.overPicture);
    wornHighlight_ = colourOf(c.wornHighlight);
    speechPanel_ = colourOf(c.speechPanel);
    spotOpen_ = colourOf(c.spotOpen);
    spotSearched_ = colourOf(c.spotSearched);
    spotBonus_ = colourOf(c.spotBonus);
    spotBonusRing_ = colourOf(c.spotBonusRing);
    paleYellow_ = colourOf(c.paleYellow);
    amber_ = colourOf(c.amber);
    triedAnswer_ = colourOf(c.triedAnswer);
    doneGreen_ = colourOf(c.doneGreen);
    noticeAmber_ = colourOf(c.noticeAmber);

    fontFamily_ = fonts::kText;
    emojiFamily_ = fonts::emoji();
    iconFamily_ = fonts::kIcons;

    const TypeScale& t = theme.type;
    displaySmall_ = fontOf(t.displaySmall);
    headlineMedium_ = fontOf(t.headlineMedium);
    headlineSmall_ = fontOf(t.headlineSmall);
    titleLarge_ = fontOf(t.titleLarge);
    titleMedium_ = fontOf(t.titleMedium);
    bodyLarge_ = fontOf(t.bodyLarge);
    bodyMedium_ = fontOf(t.bodyMedium);
    bodySmall_ = fontOf(t.bodySmall);
    labelLarge_ = fontOf(t.labelLarge);
    tag_ = fontOf(t.tag);
    bodyLargeLineHeight_ = t.bodyLarge.lineSpacing();
    bodyMediumLineHeight_ = t.bodyMedium.lineSpacing();
    bodySmallLineHeight_ = t.bodySmall.lineSpacing();

    const ButtonMetrics& filled = theme.filledButton;
    filledButtonMinWidth_ = filled.minWidth;
    filledButtonMinHeight_ = filled.minHeight;
    filledButtonPaddingX_ = filled.horizontalPadding;
    filledButtonPaddingY_ = filled.verticalPadding;
    filledButtonLabel_ = fontOf(filled.label);
    const ButtonMetrics& outlined = theme.outlinedButton;
    outlinedButtonMinWidth_ = outlined.minWidth;
    outlinedButtonMinHeight_ = outlined.minHeight;
    outlinedButtonPaddingX_ = outlined.horizontalPadding;
    outlinedButtonPaddingY_ = outlined.verticalPadding;
    outlinedButtonOutline_ = outlined.outlineWidth;
    outlinedButtonLabel_ = fontOf(outlined.label);
    buttonRadius_ = filled.cornerRadius;

    cardRadius_ = theme.cardCornerRadius;
    cardBorder_ = theme.cardBorderWidth;
    textFieldRadius_ = theme.textFieldCornerRadius;
    textFieldPadding_ = theme.textFieldPadding;
    scrollbarThickness_ = theme.scrollbar.thickness;
    scrollbarRadius_ = theme.scrollbar.cornerRadius;
    scrollbarTrack_ = withOpacity(c.navy, theme.scrollbar.trackOpacity);
    scrollbarTrackBorder_ = withOpacity(c.deepNavy, theme.scrollbar.trackBorderOpacity);
    const Spacing& space = theme.spacing;
    spacingXxs_ = space.xxs;
    spacingXs_ = space.xs;
    spacingS_ = space.s;
    spacingM_ = space.m;
    spacingL_ = space.l;
    spacingXl_ = space.xl;
    spacingXxl_ = space.xxl;
    spacingHuge_ = space.huge;
    const CornerRadii& radii = theme.radii;
    radiusS_ = radii.s;
    radiusM_ = radii.m;
    radiusL_ = radii.l;
    radiusXl_ = radii.xl;
    radiusXxl_ = radii.xxl;
    radiusLogo_ = radii.logo;
    const ContentWidths& widths = theme.widths;
    dialogWidth_ = widths.dialog;
    welcomeWidth_ = widths.welcome;
    readingWidth_ = widths.reading;
    formWidth_ = widths.form;
    puzzleWidth_ = widths.puzzle;
    boardWidth_ = widths.board;
    sceneWidth_ = widths.scene;
    twoColumnsFrom_ = widths.twoColumnsFrom;
    topBarHeight_ = theme.topBarHeight;
    speakerButton_ = theme.speakerButton;
    speakerIcon_ = theme.speakerIcon;
    changeAnimationMs_ = theme.changeAnimationMs;
    toastFont_ = fontOf({theme.toastTextSize, 400});

    const PuzzleMetrics& puzzle = theme.puzzle;
    for (const TileLook& look : puzzle.tileLooks) {
        tileFaces_.append(colourOf(look.face));
        tileBorders_.append(colourOf(look.border));
        tileBorderWidths_.append(look.borderWidth);
        tileContentOpacities_.append(look.contentOpacity);
    }
    tileRadius_ = puzzle.tileRadius;
    tileSpacing_ = puzzle.tileSpacing;
    minTile_ = puzzle.minTile;
    wordSlotTile_ = puzzle.wordSlot;
    wordLetterTile_ = puzzle.wordLetter;
    clueCardTile_ = puzzle.clueCard;
    matchingOptionTile_ = puzzle.matchingOption;
    sortingPictureTile_ = puzzle.sortingPicture;
    countingPictureTile_ = puzzle.countingPicture;
    countingAnswerTile_ = puzzle.countingAnswer;
    suspectCardWidth_ = puzzle.suspectCardWidth;
    basketMinWidth_ = puzzle.basketMinWidth;
    basketMinHeight_ = puzzle.basketMinHeight;
    draggedOpacity_ = puzzle.draggedOpacity;
    faceChangeMs_ = puzzle.faceChangeMs;
    memoryCardTile_ = puzzle.memoryCard;
    sequenceStepTile_ = puzzle.sequenceStep;
    sequenceChoiceTile_ = puzzle.sequenceChoice;
    spotDifferenceTile_ = puzzle.spotDifferenceTile;
    hiddenObjectTile_ = puzzle.hiddenObjectTile;
    tilePictureStep_ = puzzle.tilePictureStep;
    picturesSideBySideFrom_ = puzzle.picturesSideBySideFrom;
    mazeMinSide_ = puzzle.mazeMinSide;
    mazeMaxSide_ = puzzle.mazeMaxSide;
    mazeTrail_ = colourOf(puzzle.mazeTrail);
    arrowButton_ = puzzle.arrowButton;
    arrowIcon_ = puzzle.arrowIcon;
}

}  // namespace snoopwick
