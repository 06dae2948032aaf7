#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "core/theme.h"

namespace snoopwick {

// The theme of buildTheme() as QML sees it: `Theme.navy`, `Theme.bodyLarge`, ...
class SNOOPWICK_APP_EXPORT ThemeSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(QColor navy MEMBER navy_ CONSTANT)
    Q_PROPERTY(QColor coral MEMBER coral_ CONSTANT)
    Q_PROPERTY(QColor teal MEMBER teal_ CONSTANT)
    Q_PROPERTY(QColor cream MEMBER cream_ CONSTANT)
    Q_PROPERTY(QColor errorRed MEMBER errorRed_ CONSTANT)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground_ CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink_ CONSTANT)
    Q_PROPERTY(QColor gold MEMBER gold_ CONSTANT)
    Q_PROPERTY(QColor slate MEMBER slate_ CONSTANT)
    Q_PROPERTY(QColor deepNavy MEMBER deepNavy_ CONSTANT)
    Q_PROPERTY(QColor cardEdge MEMBER cardEdge_ CONSTANT)
    Q_PROPERTY(QColor focusViolet MEMBER focusViolet_ CONSTANT)
    Q_PROPERTY(QColor white MEMBER white_ CONSTANT)
    Q_PROPERTY(QColor scrim MEMBER scrim_ CONSTANT)
    Q_PROPERTY(QColor pressedOnLight MEMBER pressedOnLight_ CONSTANT)
    Q_PROPERTY(QColor pressedOnDark MEMBER pressedOnDark_ CONSTANT)
    Q_PROPERTY(QColor hoveredOnDark MEMBER hoveredOnDark_ CONSTANT)
    Q_PROPERTY(QColor overPicture MEMBER overPicture_ CONSTANT)
    Q_PROPERTY(QColor wornHighlight MEMBER wornHighlight_ CONSTANT)
    Q_PROPERTY(QColor speechPanel MEMBER speechPanel_ CONSTANT)
    Q_PROPERTY(QColor spotOpen MEMBER spotOpen_ CONSTANT)
    Q_PROPERTY(QColor spotSearched MEMBER spotSearched_ CONSTANT)
    Q_PROPERTY(QColor spotBonus MEMBER spotBonus_ CONSTANT)
    Q_PROPERTY(QColor spotBonusRing MEMBER spotBonusRing_ CONSTANT)
    Q_PROPERTY(QColor paleYellow MEMBER paleYellow_ CONSTANT)
    Q_PROPERTY(QColor amber MEMBER amber_ CONSTANT)
    Q_PROPERTY(QColor triedAnswer MEMBER triedAnswer_ CONSTANT)
    Q_PROPERTY(QColor doneGreen MEMBER doneGreen_ CONSTANT)
    Q_PROPERTY(QColor noticeAmber MEMBER noticeAmber_ CONSTANT)

    Q_PROPERTY(QString fontFamily MEMBER fontFamily_ CONSTANT)
    Q_PROPERTY(QString emojiFamily MEMBER emojiFamily_ CONSTANT)
    Q_PROPERTY(QString iconFamily MEMBER iconFamily_ CONSTANT)

    Q_PROPERTY(QFont displaySmall MEMBER displaySmall_ CONSTANT)
    Q_PROPERTY(QFont headlineMedium MEMBER headlineMedium_ CONSTANT)
    Q_PROPERTY(QFont headlineSmall MEMBER headlineSmall_ CONSTANT)
    Q_PROPERTY(QFont titleLarge MEMBER titleLarge_ CONSTANT)
    Q_PROPERTY(QFont titleMedium MEMBER titleMedium_ CONSTANT)
    Q_PROPERTY(QFont bodyLarge MEMBER bodyLarge_ CONSTANT)
    Q_PROPERTY(QFont bodyMedium MEMBER bodyMedium_ CONSTANT)
    Q_PROPERTY(QFont bodySmall MEMBER bodySmall_ CONSTANT)
    Q_PROPERTY(QFont labelLarge MEMBER labelLarge_ CONSTANT)
    Q_PROPERTY(QFont tag MEMBER tag_ CONSTANT)
    // Baseline to baseline in pixels, for `lineHeightMode: Text.FixedHeight`: Qt's proportional
    // line height would multiply the font's own line spacing rather than its size.
    Q_PROPERTY(qreal bodyLargeLineHeight MEMBER bodyLargeLineHeight_ CONSTANT)
    Q_PROPERTY(qreal bodyMediumLineHeight MEMBER bodyMediumLineHeight_ CONSTANT)
    Q_PROPERTY(qreal bodySmallLineHeight MEMBER bodySmallLineHeight_ CONSTANT)

    Q_PROPERTY(qreal spacingXxs MEMBER spacingXxs_ CONSTANT)
    Q_PROPERTY(qreal spacingXs MEMBER spacingXs_ CONSTANT)
    Q_PROPERTY(qreal spacingS MEMBER spacingS_ CONSTANT)
    Q_PROPERTY(qreal spacingM MEMBER spacingM_ CONSTANT)
    Q_PROPERTY(qreal spacingL MEMBER spacingL_ CONSTANT)
    Q_PROPERTY(qreal spacingXl MEMBER spacingXl_ CONSTANT)
    Q_PROPERTY(qreal spacingXxl MEMBER spacingXxl_ CONSTANT)
    Q_PROPERTY(qreal spacingHuge MEMBER spacingHuge_ CONSTANT)

    Q_PROPERTY(qreal radiusS MEMBER radiusS_ CONSTANT)
    Q_PROPERTY(qreal radiusM MEMBER radiusM_ CONSTANT)
    Q_PROPERTY(qreal radiusL MEMBER radiusL_ CONSTANT)
    Q_PROPERTY(qreal radiusXl MEMBER radiusXl_ CONSTANT)
    Q_PROPERTY(qreal radiusXxl MEMBER radiusXxl_ CONSTANT)
    Q_PROPERTY(qreal radiusLogo MEMBER radiusLogo_ CONSTANT)

    // The widest a screen's content grows (ContentWidth's maxWidth).
    Q_PROPERTY(qreal dialogWidth MEMBER dialogWidth_ CONSTANT)
    Q_PROPERTY(qreal welcomeWidth MEMBER welcomeWidth_ CONSTANT)
    Q_PROPERTY(qreal readingWidth MEMBER readingWidth_ CONSTANT)
    Q_PROPERTY(qreal formWidth MEMBER formWidth_ CONSTANT)
    Q_PROPERTY(qreal puzzleWidth MEMBER puzzleWidth_ CONSTANT)
    Q_PROPERTY(qreal boardWidth MEMBER boardWidth_ CONSTANT)
    Q_PROPERTY(qreal sceneWidth MEMBER sceneWidth_ CONSTANT)
    Q_PROPERTY(qreal twoColumnsFrom MEMBER twoColumnsFrom_ CONSTANT)
    Q_PROPERTY(qreal topBarHeight MEMBER topBarHeight_ CONSTANT)
    Q_PROPERTY(qreal speakerButton MEMBER speakerButton_ CONSTANT)
    Q_PROPERTY(qreal speakerIcon MEMBER speakerIcon_ CONSTANT)

    Q_PROPERTY(qreal filledButtonMinWidth MEMBER filledButtonMinWidth_ CONSTANT)
    Q_PROPERTY(qreal filledButtonMinHeight MEMBER filledButtonMinHeight_ CONSTANT)
    Q_PROPERTY(qreal filledButtonPaddingX MEMBER filledButtonPaddingX_ CONSTANT)
    Q_PROPERTY(qreal filledButtonPaddingY MEMBER filledButtonPaddingY_ CONSTANT)
    Q_PROPERTY(QFont filledButtonLabel MEMBER filledButtonLabel_ CONSTANT)
    Q_PROPERTY(qreal outlinedButtonMinWidth MEMBER outlinedButtonMinWidth_ CONSTANT)
    Q_PROPERTY(qreal outlinedButtonMinHeight MEMBER outlinedButtonMinHeight_ CONSTANT)
    Q_PROPERTY(qreal outlinedButtonPaddingX MEMBER outlinedButtonPaddingX_ CONSTANT)
    Q_PROPERTY(qreal outlinedButtonPaddingY MEMBER outlinedButtonPaddingY_ CONSTANT)
    Q_PROPERTY(qreal outlinedButtonOutline MEMBER outlinedButtonOutline_ CONSTANT)
    Q_PROPERTY(QFont outlinedButtonLabel MEMBER outlinedButtonLabel_ CONSTANT)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius_ CONSTANT)

    Q_PROPERTY(qreal cardRadius MEMBER cardRadius_ CONSTANT)
    Q_PROPERTY(qreal cardBorder MEMBER cardBorder_ CONSTANT)
    Q_PROPERTY(qreal textFieldRadius MEMBER textFieldRadius_ CONSTANT)
    Q_PROPERTY(qreal textFieldPadding MEMBER textFieldPadding_ CONSTANT)
    Q_PROPERTY(qreal scrollbarThickness MEMBER scrollbarThickness_ CONSTANT)
    Q_PROPERTY(qreal scrollbarRadius MEMBER scrollbarRadius_ CONSTANT)
    Q_PROPERTY(QColor scrollbarTrack MEMBER scrollbarTrack_ CONSTANT)
    Q_PROPERTY(QColor scrollbarTrackBorder MEMBER scrollbarTrackBorder_ CONSTANT)
    Q_PROPERTY(int changeAnimationMs MEMBER changeAnimationMs_ CONSTANT)
    Q_PROPERTY(QFont toastFont MEMBER toastFont_ CONSTANT)

    // Puzzle tiles: each list is indexed by the tile's state (a TileState value).
    Q_PROPERTY(QList<QColor> tileFaces MEMBER tileFaces_ CONSTANT)
    Q_PROPERTY(QList<QColor> tileBorders MEMBER tileBorders_ CONSTANT)
    Q_PROPERTY(QList<qreal> tileBorderWidths MEMBER tileBorderWidths_ CONSTANT)
    Q_PROPERTY(QList<qreal> tileContentOpacities MEMBER tileContentOpacities_ CONSTANT)
    Q_PROPERTY(qreal tileRadius MEMBER tileRadius_ CONSTANT)
    Q_PROPERTY(qreal tileSpacing MEMBER tileSpacing_ CONSTANT)
    Q_PROPERTY(qreal minTile MEMBER minTile_ CONSTANT)
    Q_PROPERTY(qreal wordSlotTile MEMBER wordSlotTile_ CONSTANT)
    Q_PROPERTY(qreal wordLetterTile MEMBER wordLetterTile_ CONSTANT)
    Q_PROPERTY(qreal clueCardTile MEMBER clueCardTile_ CONSTANT)
    Q_PROPERTY(qreal matchingOptionTile MEMBER matchingOptionTile_ CONSTANT)
    Q_PROPERTY(qreal sortingPictureTile MEMBER sortingPictureTile_ CONSTANT)
    Q_PROPERTY(qreal countingPictureTile MEMBER countingPictureTile_ CONSTANT)
    Q_PROPERTY(qreal countingAnswerTile MEMBER countingAnswerTile_ CONSTANT)
    Q_PROPERTY(qreal suspectCardWidth MEMBER suspectCardWidth_ CONSTANT)
    Q_PROPERTY(qreal basketMinWidth MEMBER basketMinWidth_ CONSTANT)
    Q_PROPERTY(qreal basketMinHeight MEMBER basketMinHeight_ CONSTANT)
    Q_PROPERTY(qreal draggedOpacity MEMBER draggedOpacity_ CONSTANT)
    Q_PROPERTY(int faceChangeMs MEMBER faceChangeMs_ CONSTANT)
    Q_PROPERTY(qreal memoryCardTile MEMBER memoryCardTile_ CONSTANT)
    Q_PROPERTY(qreal sequenceStepTile MEMBER sequenceStepTile_ CONSTANT)
    Q_PROPERTY(qreal sequenceChoiceTile MEMBER sequenceChoiceTile_ CONSTANT)
    Q_PROPERTY(qreal spotDifferenceTile MEMBER spotDifferenceTile_ CONSTANT)
    Q_PROPERTY(qreal hiddenObjectTile MEMBER hiddenObjectTile_ CONSTANT)
    Q_PROPERTY(int tilePictureStep MEMBER tilePictureStep_ CONSTANT)
    Q_PROPERTY(qreal picturesSideBySideFrom MEMBER picturesSideBySideFrom_ CONSTANT)
    Q_PROPERTY(qreal mazeMinSide MEMBER mazeMinSide_ CONSTANT)
    Q_PROPERTY(qreal mazeMaxSide MEMBER mazeMaxSide_ CONSTANT)
    Q_PROPERTY(QColor mazeTrail MEMBER mazeTrail_ CONSTANT)
    Q_PROPERTY(qreal arrowButton MEMBER arrowButton_ CONSTANT)
    Q_PROPERTY(qreal arrowIcon MEMBER arrowIcon_ CONSTANT)

public:
    explicit ThemeSingleton(QObject* parent = nullptr);

private:
    QFont fontOf(const TextStyle& style) const;

    QColor navy_, coral_, teal_, cream_, errorRed_, pageBackground_, ink_, gold_, slate_,
        deepNavy_, cardEdge_, focusViolet_, white_, scrim_, pressedOnLight_, pressedOnDark_,
        hoveredOnDark_, overPicture_, wornHighlight_, speechPanel_, doneGreen_, noticeAmber_;
    QColor spotOpen_, spotSearched_, spotBonus_, spotBonusRing_, paleYellow_, amber_, triedAnswer_;
    QString fontFamily_, emojiFamily_, iconFamily_;
    QFont displaySmall_, headlineMedium_, headlineSmall_, titleLarge_, titleMedium_, bodyLarge_,
        bodyMedium_, bodySmall_, labelLarge_, tag_;
    qreal bodyLargeLineHeight_, bodyMediumLineHeight_, bodySmallLineHeight_;
    qreal spacingXxs_, spacingXs_, spacingS_, spacingM_, spacingL_, spacingXl_, spacingXxl_,
        spacingHuge_;
    qreal radiusS_, radiusM_, radiusL_, radiusXl_, radiusXxl_, radiusLogo_;
    qreal dialogWidth_, welcomeWidth_, readingWidth_, formWidth_, puzzleWidth_, boardWidth_,
        sceneWidth_, twoColumnsFrom_, topBarHeight_, speakerButton_, speakerIcon_;
    qreal filledButtonMinWidth_, filledButtonMinHeight_, filledButtonPaddingX_,
        filledButtonPaddingY_;
    QFont filledButtonLabel_;
    qreal outlinedButtonMinWidth_, outlinedButtonMinHeight_, outlinedButtonPaddingX_,
        outlinedButtonPaddingY_, outlinedButtonOutline_;
    QFont outlinedButtonLabel_;
    qreal buttonRadius_;
    qreal cardRadius_, cardBorder_, textFieldRadius_, textFieldPadding_;
    qreal scrollbarThickness_, scrollbarRadius_;
    QColor scrollbarTrack_, scrollbarTrackBorder_;
    int changeAnimationMs_;
    QFont toastFont_;
    QList<QColor> tileFaces_, tileBorders_;
    QList<qreal> tileBorderWidths_, tileContentOpacities_;
    qreal tileRadius_, tileSpacing_, minTile_, wordSlotTile_, wordLetterTile_, clueCardTile_,
        matchingOptionTile_, sortingPictureTile_, countingPictureTile_, countingAnswerTile_,
        suspectCardWidth_, basketMinWidth_, basketMinHeight_, draggedOpacity_;
    int faceChangeMs_, tilePictureStep_;
    qreal memoryCardTile_, sequenceStepTile_, sequenceChoiceTile_, spotDifferenceTile_,
        hiddenObjectTile_, picturesSideBySideFrom_, mazeMinSide_, mazeMaxSide_, arrowButton_,
        arrowIcon_;
    QColor mazeTrail_;
};

}  // namespace snoopwick
