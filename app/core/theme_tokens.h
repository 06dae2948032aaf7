#pragma once
// Every token of the game's one light theme, each written once: its name (the same in C++ and in
// QML), its value and what it is for. theme.h expands the lists into the structs that C++ reads,
// and the QML singleton expands them into its properties, so a new token is one line here.

// Colours as 0xAARRGGBB, by role; QML reads each as a color.
#define SNOOPWICK_THEME_COLOURS(X)                                                               \
    X(navy, 0xFF1B2A6B)            /* primary and seed: top bars, welcome background, outlines */ \
    X(coral, 0xFFE8543F)           /* main call-to-action buttons */                             \
    X(teal, 0xFF12877D)            /* Random Mystery, "solved" badge */                          \
    X(cream, 0xFFFFFDF7)           /* cards, speech panel */                                     \
    X(errorRed, 0xFFB42318)        /* error toasts */                                            \
    X(pageBackground, 0xFFFFF8E7)  /* background of all screens */                               \
    X(ink, 0xFF1F2335)             /* body and display text */                                   \
    X(gold, 0xFFFFC53D)            /* earned stars, welcome subtitle, speech panel border */     \
    X(slate, 0xFF5A5F73)           /* secondary text, unearned stars */                          \
    X(deepNavy, 0xFF111B4A)        /* normal toasts, picture placeholder while loading */        \
    X(cardEdge, 0xFFD9CFB8)        /* card borders */                                            \
    X(focusViolet, 0x407C3AED)     /* keyboard focus highlight (already at its 25 % opacity) */  \
    X(white, 0xFFFFFFFF)           /* text and icons on navy, text fields, hint boxes */         \
    X(scrim, 0x80000000)           /* behind a modal dialog */                                   \
    X(pressedOnLight, 0x1F1B2A6B)  /* a pressed outlined or icon button on light: navy at 12 % */ \
    X(pressedOnDark, 0x33FFFFFF)   /* a pressed icon button on navy: white at 20 % */            \
    X(hoveredOnDark, 0x1AFFFFFF)   /* an icon button under the pointer on navy: white at 10 % */ \
    X(overPicture, 0xD9FFFFFF)     /* a button's round background over a picture: white 85 % */  \
    X(wornHighlight, 0x4DFFC53D)   /* the fill of the dress-up item being worn: gold at 30 % */  \
    X(speechPanel, 0xF5FFFDF7)     /* the speech panel: cream at 96 %, the scene shows a little */ \
    X(spotOpen, 0xE6FFFFFF)        /* a scene's spot not searched yet: white at 90 % */          \
    X(spotSearched, 0xD912877D)    /* a searched spot: teal at 85 % */                           \
    X(spotBonus, 0x59FFFFFF)       /* the bonus sparkle before it is found: white at 35 % */     \
    X(spotBonusRing, 0x8AFFFFFF)   /* the bonus sparkle's ring: white at 54 % */                 \
    X(paleYellow, 0xFFFFF3C4)      /* a pinned clue card, the badge card of the reveal */        \
    X(amber, 0xFFB7791F)           /* the border of a pinned clue card */                        \
    X(triedAnswer, 0xFFF2F0EA)     /* an answer already tried and found wrong */                 \
    X(doneGreen, 0xFF2E7D32)       /* the check of a completed line of the install log */        \
    X(noticeAmber, 0xFFB26A00)     /* the sign of a refused or repaired line of the install log */ \
    X(mazeTrail, 0x663B82F6)       /* the cells the detective has left: translucent blue */      \
    X(scrollbarTrack, 0x8C1B2A6B)  /* navy at 55 % */                                            \
    X(scrollbarTrackBorder, 0x99111B4A) /* deep navy at 60 % */

// The type scale: pixel size, weight (100 to 900, as in CSS), letter spacing and line height (a
// multiple of the size). QML reads each as a font, and `<name>LineHeight` as the distance between
// baselines for `lineHeightMode: Text.FixedHeight` (Qt's proportional line height would multiply
// the font's own line spacing rather than its size).
#define SNOOPWICK_THEME_TEXT_STYLES(X)                                                   \
    X(displaySmall, 36, 900, -0.5, 1)                                                    \
    X(headlineMedium, 28, 900, 0, 1)                                                     \
    X(headlineSmall, 24, 800, 0, 1)                                                      \
    X(titleLarge, 22, 800, 0, 1)                                                         \
    X(titleMedium, 16, 700, 0.15, 1)                                                     \
    X(bodyLarge, 18, 400, 0, 1.45)                                                       \
    X(bodyMedium, 16, 400, 0, 1.45)                                                      \
    X(bodySmall, 13, 400, 0, 1.35)                                                       \
    X(labelLarge, 17, 800, 0, 1)                                                         \
    X(tag, 14, 700, 0, 1) /* the small labels over pictures ("Case 3", "✔ Solved") */    \
    X(filledButtonLabel, 18, 800, 0, 1)                                                  \
    X(outlinedButtonLabel, 17, 800, 0, 1)                                                \
    X(toastFont, 16, 400, 0, 1)

// Lengths in logical pixels.
#define SNOOPWICK_THEME_LENGTHS(X)                                                               \
    /* Space between and around elements, smallest first. */                                     \
    X(spacingXxs, 2)                                                                              \
    X(spacingXs, 4)                                                                               \
    X(spacingS, 8)                                                                                \
    X(spacingM, 12)                                                                               \
    X(spacingL, 16)                                                                               \
    X(spacingXl, 24)                                                                              \
    X(spacingXxl, 32)                                                                             \
    X(spacingHuge, 48)                                                                            \
    /* Corner radii, smallest first. */                                                           \
    X(radiusS, 8)    /* tags, tool tips */                                                        \
    X(radiusM, 12)   /* toasts, small hint boxes */                                               \
    X(radiusL, 16)   /* buttons, text fields, chips of collectibles */                            \
    X(radiusXl, 20)  /* dress-up chips */                                                         \
    X(radiusXxl, 24) /* cards, the speech panel */                                                \
    X(radiusLogo, 48)                                                                             \
    /* Lines. */                                                                                 \
    X(hairline, 1)       /* a scroll bar's track, a text field at rest */                         \
    X(thickLine, 2)      /* a text field with the keyboard in it, the speech panel */             \
    X(markedBorder, 3)   /* what is chosen: a worn item, a pinned clue, a spot not yet searched */ \
    X(focusRingWidth, 4)                                                                          \
    X(focusRingGap, 5)   /* between a control and its focus ring */                               \
    X(shadowDrop, 4)     /* how far below its box a soft shadow falls */                          \
    /* Icons (the icon font's glyphs and the stars), smallest first. */                           \
    X(iconXxs, 16)  /* the number of a notebook step still to do */                               \
    X(iconXs, 20)   /* in small tags: a card's stars, "Installed" */                              \
    X(iconS, 22)    /* in buttons and chips, a tick */                                            \
    X(iconM, 24)    /* beside a line of text; the default */                                      \
    X(iconL, 26)    /* in a child's big button, a card's heart */                                 \
    X(iconXl, 28)   /* the top bar's back arrow, a heading's icon, "Read aloud" */                \
    X(iconXxl, 30)  /* a round icon button's default */                                           \
    /* Emoji pictures, smallest first. */                                                        \
    X(emojiXxs, 24) /* within a line: a hat on a suspect, a gift, a basket's contents */          \
    X(emojiXs, 26)  /* the medal beside a pack's heading */                                       \
    X(emojiS, 30)   /* the default: the worn item in the top bar, the speech panel's speaker */   \
    X(emojiM, 32)   /* beside a title: a listing's folder, the reveal's gift */                   \
    X(emojiL, 36)   /* a sorting basket */                                                        \
    X(emojiXl, 44)  /* a dress-up item on its chip */                                             \
    X(emojiXxl, 48) /* a suspect's face, a picture that could not be shown */                     \
    X(emojiHuge, 56) /* a screen's whole message: the board could not load */                     \
    X(emojiGiant, 64) /* a celebration, the medal of a pack without a badge picture */            \
    /* The widest that the content of each kind of screen grows; wider windows centre it. */    \
    X(dialogWidth, 420)   /* the grown-up gate */                                                 \
    X(welcomeWidth, 520)  /* the welcome card */                                                  \
    X(readingWidth, 720)  /* the legal texts */                                                   \
    X(formWidth, 860)     /* the grown-ups' screens and the evidence board */                     \
    X(puzzleWidth, 900)   /* a puzzle */                                                          \
    X(boardWidth, 1100)   /* the case board, the briefing and the collection */                   \
    X(sceneWidth, 1300)   /* the investigation */                                                 \
    X(twoColumnsFrom, 900) /* from this width the briefing and the investigation go side by side */ \
    X(shortWindowTwoColumnsFrom, 640) /* the same in a short window; a narrower notebook is unreadable */ \
    X(boardTwoColumnsFrom, 520)   /* the case board's cards go two to a row from this width */   \
    X(boardThreeColumnsFrom, 820) /* and three from this one */                                   \
    /* Controls. */                                                                               \
    X(topBarHeight, 72)                                                                           \
    X(touchTarget, 44)   /* a finger's width: the least a thing to tap takes */                   \
    X(titleMinPixelSize, 12)    /* the board's top bar shrinks a long name down to this */        \
    X(subtitleMinPixelSize, 10)                                                                   \
    X(iconButtonRim, 18) /* what a round icon button adds around its icon */                     \
    X(kidButtonMinWidth, 160)                                                                     \
    X(kidButtonMinHeight, 64) /* also an answer of the evidence board */                          \
    X(stepBadgeSize, 36)      /* the round number or tick of a notebook step */                   \
    X(stepButtonMinWidth, 88)                                                                     \
    X(stepButtonMinHeight, 52)                                                                    \
    X(readAloudButton, 48)    /* the speech panel's round "Read aloud" button */                  \
    X(loadingRing, 56)        /* the ring of a page that is loading */                            \
    X(tickBoxSize, 28)                                                                            \
    X(switchTrackWidth, 56)                                                                       \
    X(switchTrackHeight, 32)                                                                      \
    X(switchThumbOn, 24)                                                                          \
    X(switchThumbOff, 16)                                                                         \
    X(switchThumbInset, 4)                                                                        \
    X(textFieldMinWidth, 240)                                                                     \
    X(tabIndicatorHeight, 4)                                                                      \
    X(tabScrollMargin, 48) /* a tab bar scrolls to keep this much beside the current tab */       \
    X(speakerButton, 44) /* the round button beside a text a child can hear again: a finger */    \
    X(speakerIcon, 26)                                                                            \
    X(filledButtonMinWidth, 64)                                                                   \
    X(filledButtonMinHeight, 56)                                                                  \
    X(filledButtonPaddingX, 24)                                                                   \
    X(filledButtonPaddingY, 16)                                                                   \
    X(outlinedButtonMinWidth, 64)                                                                 \
    X(outlinedButtonMinHeight, 52)                                                                \
    X(outlinedButtonPaddingX, 24)                                                                 \
    X(outlinedButtonPaddingY, 14)                                                                 \
    X(outlinedButtonOutline, 2)                                                                   \
    X(buttonRadius, 16)                                                                           \
    X(cardRadius, 24)                                                                             \
    X(cardBorder, 1.5)                                                                            \
    X(textFieldRadius, 16)                                                                        \
    X(textFieldPadding, 16)                                                                       \
    X(scrollbarThickness, 12)                                                                     \
    X(scrollbarRadius, 8)                                                                         \
    /* Pictures and cards of the screens. */                                                      \
    X(logoSize, 200)            /* the welcome screen's logo */                                   \
    X(boardHeadingHeight, 64)                                                                     \
    X(lockedChipHeight, 48)     /* the board's "Random Mystery" while it is locked */             \
    X(caseCardDecodeWidth, 640) /* the most pixels a case card's picture is decoded at */         \
    X(clueCardWidth, 250)       /* a clue card of the evidence board */                           \
    X(collectionChipWidth, 184) /* a dress-up item or a badge of the collection */                \
    X(chipPictureHeight, 56)    /* the line of a dress-up item's emoji */                         \
    X(badgeSize, 96)                                                                              \
    X(badgeDecodeWidth, 256)                                                                      \
    X(packCoverSize, 120)       /* a pack's cover in the grown-ups' list */                       \
    X(packCoverDecodeWidth, 300)                                                                  \
    X(revealStars, 48)          /* the stars the reveal awards */                                 \
    /* Puzzle tiles and the size each view gives its tiles and cards. */                         \
    X(tileRadius, 14)                                                                             \
    X(tileSpacing, 8)                                                                             \
    X(minTile, 44) /* a finger's width */                                                         \
    X(wordSlotTile, 54)                                                                           \
    X(wordLetterTile, 64)                                                                         \
    X(clueCardTile, 90)                                                                           \
    X(matchingOptionTile, 84)                                                                     \
    X(sortingPictureTile, 72)                                                                     \
    X(countingPictureTile, 56)                                                                    \
    X(countingAnswerTile, 76)                                                                     \
    X(suspectCardWidth, 150)                                                                      \
    X(basketMinWidth, 170)                                                                        \
    X(basketMinHeight, 130)                                                                       \
    X(memoryCardTile, 96)                                                                         \
    X(sequenceStepTile, 60)                                                                       \
    X(sequenceChoiceTile, 80)                                                                     \
    X(spotDifferenceTile, 72)                                                                     \
    X(hiddenObjectTile, 84)                                                                       \
    X(picturesSideBySideFrom, 560) /* from this width the spot-the-difference pictures pair */   \
    X(mazeMinSide, 200) /* the maze is a square as big as the view, within these limits */       \
    X(mazeMaxSide, 460)                                                                           \
    X(arrowButton, 58)                                                                            \
    X(arrowIcon, 30)

// Durations in milliseconds.
#define SNOOPWICK_THEME_DURATIONS(X)                                      \
    X(changeAnimationMs, 200) /* how long a change of theme blends in */  \
    X(faceChangeMs, 200)      /* a tile's or a spot's face blends into its new look */ \
    X(pageSlideMs, 400)       /* a page slides in as the one it covers slides out */ \
    X(toastFadeMs, 150)       /* a toast fades in */                                 \
    X(pinMs, 280)             /* a clue card's pin, shadow and colour come and go */ \
    X(spinnerTurnMs, 1000)    /* one turn of the busy ring */                        \
    X(hintDelayMs, 500)       /* the pointer rests this long before a hint shows */

// Opacities, from 0 to 1.
#define SNOOPWICK_THEME_OPACITIES(X)                                                       \
    X(draggedOpacity, 0.3)       /* a picture left in place while its copy is dragged */  \
    X(disabledOpacity, 0.45)     /* a button that cannot be pressed yet */                \
    X(lockedOpacity, 0.3)        /* a dress-up item not unlocked yet */                   \
    X(unearnedBadgeOpacity, 0.25)                                                         \
    X(unearnedStarOpacity, 0.5)                                                           \
    X(inactiveTabOpacity, 0.75)                                                           \
    X(shadowOpacity, 0.2)        /* a soft shadow's rings together, right under its box */

// Whole numbers. tilePictureStep: a colour emoji is a picture that each new pixel size decodes
// again, so the pictures on tiles take sizes in steps of this many pixels and the few sizes that a
// screen uses stay cached.
#define SNOOPWICK_THEME_COUNTS(X) X(tilePictureStep, 4)
