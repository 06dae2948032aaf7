/*
 * Tests the QML elements that the screens share by loading small scenes in a QmlHarness and
 * looking at the items that come out. The harness also supplies input, the accessible names, the
 * spoken texts, the QML warnings and a registry whose settings a test can change while its scene
 * is alive. Objects are found by objectName, and their properties are read by name. Where a change
 * takes time, such as a tip opening or a picture loading, the test waits for the state before it
 * checks the rest.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QImage>
#include <QQmlProperty>

#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "support/temp_dir.h"
#include "widgets/pack_image_view_model.h"

namespace snoopwick {

namespace {

// A name that does not exist gives an invalid QVariant, which converts to false, 0 or an empty
// URL. A check that expects one of these values would pass with a misspelt name too, so take care
// when a QML property is renamed.
QVariant property(QObject* object, const char* name) {
    return QQmlProperty::read(object, name);
}

}  // namespace

TEST(StarRow, IsOneScreenReaderElementNamingBothNumbers) {
    struct Case {
        int earned, total, icons;
        const char* label;
    };
    // The label tells the numbers as they are, even 5 of 3, while the number of icons follows the
    // total alone. With a total of 0 there are no icons, but the row still has its name.
    for (const Case& c : {Case{0, 3, 3, "0 of 3 stars"}, Case{5, 3, 3, "5 of 3 stars"},
                          Case{0, 0, 0, "0 of 0 stars"}, Case{2, 3, 3, "2 of 3 stars"}}) {
        testing::QmlHarness harness;
        QQuickItem* row =
            harness.load(QStringLiteral("import Snoopwick\nStarRow { earned: %1; total: %2 }")
                             .arg(c.earned)
                             .arg(c.total)
                             .toUtf8());
        ASSERT_NE(row, nullptr);
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(row);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->text(QAccessible::Name), QString::fromUtf8(c.label));
        EXPECT_EQ(element->childCount(), 0) << "the single stars are hidden";
        int icons = 0;
        // Only children with a `glyph` property count as stars, so a helper item among the row's
        // children does not spoil the count.
        for (QQuickItem* child : row->childItems())
            if (child->property("glyph").isValid()) ++icons;
        EXPECT_EQ(icons, c.icons);
    }
}

TEST(EmojiText, AHiddenEmojiIsDrawnOnlyOnceItShows) {
    testing::QmlHarness harness;
    QQuickItem* scene = harness.load(R"(
        import QtQuick
        import Snoopwick
        Item {
            EmojiText { objectName: "hidden"; visible: false; text: "🏅" }
        })");
    ASSERT_NE(scene, nullptr);
    QQuickItem* emoji = testing::findItem(scene, "hidden");
    ASSERT_NE(emoji, nullptr);
    EXPECT_TRUE(property(emoji, "source").toUrl().isEmpty());
    EXPECT_EQ(emoji->implicitWidth(), 0);

    // Nothing waits between this line and the checks, so the source and the width must follow from
    // the change of visibility itself, without a turn of the event loop.
    emoji->setVisible(true);
    EXPECT_FALSE(property(emoji, "source").toUrl().isEmpty());
    EXPECT_GT(emoji->implicitWidth(), 0);  // drawn at once, laid out in the same frame
}

TEST(IconButton, ShowsItsTipInABoxAroundTheTextWhenItHasTheKeyboardFocus) {
    testing::QmlHarness harness;
    QQuickItem* button = harness.load(
        "import Snoopwick\nIconButton { glyph: Icons.trophy; tip: \"My badges and rewards\" }");
    ASSERT_NE(button, nullptr);
    // A popup of Qt Quick Controls is a QObject and not an item, so it is looked for among the
    // button's objects and not among its child items.
    QObject* tip = button->findChild<QObject*>(QStringLiteral("hint"));
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(property(tip, "visible").toBool());

    button->forceActiveFocus(Qt::TabFocusReason);
    // `opened` turns true only when the tip has finished opening, so its sizes are settled when
    // they are compared below.
    ASSERT_TRUE(testing::waitUntil([&] { return property(tip, "opened").toBool(); }));
    auto* text = qvariant_cast<QQuickItem*>(property(tip, "contentItem"));
    ASSERT_NE(text, nullptr);
    // The box must be larger than its text in both directions, which leaves room for padding
    // around it.
    EXPECT_GT(property(tip, "width").toReal(), text->implicitWidth());
    EXPECT_GT(property(tip, "height").toReal(), text->implicitHeight());
    EXPECT_TRUE(harness.isAccessible(button));
    EXPECT_TRUE(harness.accessibleNames().contains(QStringLiteral("My badges and rewards")));
}

// The two buttons differ only in `pressAction`. The idle one must be disabled because it has none,
// yet keep its full size. Its click must leave the counter at 0, so that the 1 at the end can come
// only from the busy button.
TEST(KidButton, IsDisabledWithoutAnActionAndAtLeast160By64) {
    testing::QmlHarness harness;
    QQuickItem* scene = harness.load(R"(
        import QtQuick
        import Snoopwick
        Column {
            property int presses: 0
            KidButton { objectName: "idle"; text: "Go" }
            KidButton { objectName: "busy"; text: "Go"; pressAction: function() { presses++ } }
        })");
    ASSERT_NE(scene, nullptr);
    QQuickItem* idle = testing::findItem(scene, "idle");
    QQuickItem* busy = testing::findItem(scene, "busy");
    EXPECT_FALSE(idle->isEnabled());
    EXPECT_TRUE(busy->isEnabled());
    EXPECT_GE(idle->width(), 160);
    EXPECT_GE(idle->height(), 64);
    harness.click(idle);
    EXPECT_EQ(property(scene, "presses").toInt(), 0);
    harness.click(busy);
    EXPECT_EQ(property(scene, "presses").toInt(), 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST(FilledButton, CentresIconAndLabelTogetherInAButtonWiderThanThey) {
    testing::QmlHarness harness;
    QQuickItem* button = harness.load(R"(
        import QtQuick
        import Snoopwick
        FilledButton { width: 640; text: "Back up progress"; iconGlyph: Icons.lock })");
    ASSERT_NE(button, nullptr);
    QQuickItem* face = testing::findItem(button, "filled-button-face");
    ASSERT_NE(face, nullptr);
    // The face has coordinates of its own, so its rectangle is mapped to the button before the
    // centres are compared. In a button 640 wide the face must be narrower than 320 and its centre
    // must lie within one pixel of 320. The limit on the width matters, since a face stretched
    // over the whole button would be centred even with its content at one side.
    const QRectF onButton = face->mapRectToItem(button, face->boundingRect());
    EXPECT_LT(onButton.width(), button->width() / 2);
    EXPECT_NEAR(onButton.center().x(), button->width() / 2, 1);
    EXPECT_NEAR(onButton.center().y(), button->height() / 2, 1);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST(SpeechPanel, OffersReadAloudOnlyWhenItCanSpeak) {
    testing::QmlHarness harness;
    QQuickItem* scene = harness.load(R"(
        import QtQuick
        import Snoopwick
        Column {
            SpeechPanel { objectName: "quiet"; width: 400; text: "A clue!"; emoji: "🔍" }
            SpeechPanel { objectName: "talking"; width: 400; text: "A clue!"; emoji: "🔍"; speakAction: function() {} }
        })");
    ASSERT_NE(scene, nullptr);
    const auto speakerShown = [&](const char* panel) {
        // Both panels hold an item named `readAloud`, so the search starts inside the named panel.
        // isVisible also takes the parents into account, so it tells whether the speaker really
        // shows.
        return testing::findItem(testing::findItem(scene, panel), "readAloud")->isVisible();
    };
    EXPECT_FALSE(speakerShown("quiet"));
    EXPECT_TRUE(speakerShown("talking"));
}

// A child who cannot read taps it to hear the text beside it; without narration it is gone.
TEST(SpeakerButton, SpeaksItsTextAloneAndIsThereOnlyWhileNarrationIsOn) {
    testing::QmlHarness harness;
    QQuickItem* scene = harness.load(R"(
        import QtQuick
        import Snoopwick
        Row {
            SpeakerButton { objectName: "hear"; text: "Find these things: fox and lemon." }
        })");
    ASSERT_NE(scene, nullptr);
    QQuickItem* speaker = testing::findItem(scene, "hear");
    ASSERT_TRUE(harness.settle());
    EXPECT_TRUE(speaker->isVisible());
    EXPECT_GE(speaker->width(), 44);
    EXPECT_GE(speaker->height(), 44);
    EXPECT_TRUE(speaker->activeFocusOnTab());
    EXPECT_TRUE(harness.accessibleNames().contains("Hear: Find these things: fox and lemon."));

    // The click and the space key must each speak once, which gives the two equal entries below.
    // The button needs the focus first, or the key would not reach it. The spoken text lacks the
    // \"Hear: \" that the accessible name puts in front.
    harness.click(speaker);
    speaker->forceActiveFocus();
    harness.type({}, Qt::Key_Space);
    EXPECT_EQ(harness.spoken(), (std::vector<std::string>{"Find these things: fox and lemon.",
                                                          "Find these things: fox and lemon."}));

    // This is a copy of the current settings with one field changed, so the update leaves the
    // other settings as they were. The button has to follow at once, since nothing waits between
    // an update and its check.
    GameSettings settings = harness.registry().settings().value();
    settings.narration = false;
    harness.registry().settings().update(settings);
    EXPECT_FALSE(speaker->isVisible());
    settings.narration = true;
    harness.registry().settings().update(settings);
    EXPECT_TRUE(speaker->isVisible());
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST(BodyText, LinesAreOnePointFourFiveTimesTheFontSizeApart) {
    testing::QmlHarness harness;
    QQuickItem* column = harness.load(R"(
        import QtQuick
        import Snoopwick
        Column {
            BodyText { objectName: "one"; width: 600; text: "One" }
            BodyText { objectName: "three"; width: 600; text: "One\nTwo\nThree" }
        })");
    ASSERT_NE(column, nullptr);
    QQuickItem* one = testing::findItem(column, "one");
    QQuickItem* three = testing::findItem(column, "three");
    const qreal fontSize = property(one, "font").value<QFont>().pixelSize();
    EXPECT_EQ(fontSize, 18);
    // Qt's proportional line height would multiply the font's own line spacing instead.
    EXPECT_NEAR(three->height() - one->height(), 2 * 1.45 * fontSize, 0.5);
}

TEST(AppScrollBehavior, VerticalListsShowTheirScrollbarAndHorizontalOnesNone) {
    testing::QmlHarness harness;
    // Both lists overflow: 50 delegates of 40 make 2000, against a height of 300 and a width of
    // 400. The sideways list therefore lacks its bar because of its direction, not because
    // everything fits.
    QQuickItem* scene = harness.load(R"(
        import QtQuick
        import Snoopwick
        Item {
            width: 400; height: 300
            AppListView {
                objectName: "down"; width: 400; height: 300
                model: 50; delegate: Rectangle { width: 400; height: 40 }
            }
            AppListView {
                objectName: "sideways"; width: 400; height: 300; orientation: ListView.Horizontal
                model: 50; delegate: Rectangle { width: 40; height: 300 }
            }
        })");
    ASSERT_NE(scene, nullptr);
    const auto bars = [&](const char* list) {
        QList<QQuickItem*> shown;
        // The bars are recognised by their C++ class, which also holds for a QML type built on
        // ScrollBar. Hidden ones are left out, since a bar may exist without being shown.
        for (QQuickItem* item : testing::findItem(scene, list)->findChildren<QQuickItem*>())
            if (item->inherits("QQuickScrollBar") && item->isVisible()) shown << item;
        return shown;
    };
    ASSERT_TRUE(testing::waitUntil([&] { return !bars("down").isEmpty(); }));
    const auto vertical = bars("down");
    ASSERT_EQ(vertical.size(), 1);
    EXPECT_EQ(vertical[0]->width(), 12);
    // With 300 of 2000 in view, the thumb should take about 0.15 of the track.
    EXPECT_LT(property(vertical[0], "size").toDouble(), 1.0)
        << "the thumb is shorter than the track";
    EXPECT_TRUE(property(vertical[0], "interactive").toBool()) << "the thumb can be dragged";
    EXPECT_TRUE(bars("sideways").isEmpty());
}

TEST(KidRoute, WithReduceMotionTheNewScreenIsThereAtOnceOtherwiseItSlidesIn) {
    for (const bool reduceMotion : {true, false}) {
        testing::QmlHarness harness;
        QQuickItem* navigation = harness.load(R"(
            import QtQuick
            import Snoopwick
            AppNavigation {
                width: 1280; height: 800
                initialItem: Rectangle { color: "white" }
                property Component next: Rectangle { color: "teal" }
            })");
        ASSERT_NE(navigation, nullptr);
        // Switched after the navigation exists, as the grown-ups' switch is: it is read at the push.
        GameSettings settings = harness.registry().settings().value();
        settings.reduceMotion = reduceMotion;
        harness.registry().settings().update(settings);
        QVariant page;
        // A QML function without type annotations takes and returns QVariants, and invokeMethod
        // finds it only when the number and types of the arguments fit. The three empty ones fill
        // the remaining parameters, and `page` receives the new screen.
        QMetaObject::invokeMethod(navigation, "kidRoute", Q_RETURN_ARG(QVariant, page),
                                  Q_ARG(QVariant, property(navigation, "next")),
                                  Q_ARG(QVariant, QVariant()), Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, QVariant()));
        auto* shown = page.value<QQuickItem*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(property(navigation, "depth").toInt(), 2);
        // `busy` is true while a transition runs. Right after the push it must be false with
        // reduced motion and true without it.
        EXPECT_EQ(property(navigation, "busy").toBool(), !reduceMotion);
        // During a slide the position and opacity are still on their way, so their final values
        // can be checked at once only without motion.
        if (reduceMotion) {
            EXPECT_EQ(shown->x(), 0);
            EXPECT_EQ(shown->opacity(), 1);
        }
        QVariant ignored;
        QMetaObject::invokeMethod(navigation, "closePage", Q_RETURN_ARG(QVariant, ignored));
        EXPECT_EQ(property(navigation, "busy").toBool(), !reduceMotion) << "leaves the way it came";
    }
}

TEST(PackImage, ShowsTheFallbackForAMissingPathAMissingFileOrAFileThatIsNotAPicture) {
    testing::TempDir folder;
    // The name ends like a picture's but the content is text, so this file is found and opened and
    // fails only in decoding.
    folder.write("images/notes.webp", "this is not a picture");
    auto pack = std::make_shared<CasePack>();
    pack->origin = PackOrigin::installed;
    pack->root = folder.path().string();
    for (const QString& path :
         {QString(), QStringLiteral("images/missing.webp"), QStringLiteral("images/notes.webp")}) {
        testing::QmlHarness harness;
        QQuickItem* image = harness.load("import Snoopwick\nPackImage { width: 320; height: 180 }");
        ASSERT_NE(image, nullptr);
        // The cast to a pointer to const is needed because QVariant keeps the exact type, and a
        // pointer to a mutable pack would be another type to the `pack` property.
        image->setProperty("pack", QVariant::fromValue(std::shared_ptr<const CasePack>(pack)));
        image->setProperty("path", path);
        auto* model = image->findChild<PackImageViewModel*>();
        // An empty path can show the fallback at once, but the other two must first try to load
        // and fail, so all three go through the same wait.
        ASSERT_TRUE(testing::waitUntil([&] { return model->showsFallback(); }))
            << path.toStdString();
        QQuickItem* fallback = testing::findItem(image, "fallback");
        ASSERT_NE(fallback, nullptr);
        EXPECT_TRUE(fallback->isVisible());
    }
}

TEST(PackImage, DecodesALargeSceneNoWiderThanNeededAndIsAnnouncedOnlyWithALabel) {
    testing::TempDir folder;
    // The scene is larger than any width asked for below, so each decoded size comes from scaling
    // down. At 640 the height is 640 / 2400 * 1350 = 360.
    QImage scene(2400, 1350, QImage::Format_RGB32);
    scene.fill(Qt::darkGreen);
    const auto file = folder.path() / "scene.webp";
    ASSERT_TRUE(scene.save(QString::fromStdString(file.string()), "WEBP"));
    auto pack = std::make_shared<CasePack>();
    pack->origin = PackOrigin::installed;
    pack->root = folder.path().string();

    testing::QmlHarness harness;
    QQuickItem* column = harness.load(R"(
        import QtQuick
        import Snoopwick
        Column {
            PackImage { objectName: "labelled"; width: 640; height: 360; decodeWidth: 640; semanticLabel: "The museum at night" }
            PackImage { objectName: "plain"; width: 640; height: 360 }
            PackImage { objectName: "card"; width: 356; height: 200; decodeWidth: 640; decodesAtItsWidth: true }
        })");
    ASSERT_NE(column, nullptr);
    QQuickItem* labelled = testing::findItem(column, "labelled");
    QQuickItem* plain = testing::findItem(column, "plain");
    QQuickItem* card = testing::findItem(column, "card");
    for (QQuickItem* image : {labelled, plain, card}) {
        image->setProperty("pack", QVariant::fromValue(std::shared_ptr<const CasePack>(pack)));
        image->setProperty("path", QStringLiteral("scene.webp"));
    }
    QQuickItem* picture = testing::findItem(labelled, "picture");
    // Status 1 is Image.Ready. The implicit size is that of the loaded picture, so it is read only
    // after this.
    ASSERT_TRUE(testing::waitUntil([&] { return property(picture, "status").toInt() == 1; }))
        << "the picture is ready";
    const QSize decoded(property(picture, "implicitWidth").toInt(),
                        property(picture, "implicitHeight").toInt());
    EXPECT_EQ(decoded, QSize(640, 360));
    QQuickItem* cardPicture = testing::findItem(card, "picture");
    ASSERT_TRUE(testing::waitUntil([&] { return property(cardPicture, "status").toInt() == 1; }));
    // The card's box is 356 wide, which rounds up to 384. That is below its `decodeWidth` of 640,
    // so the limit does not come into play.
    EXPECT_EQ(property(cardPicture, "implicitWidth").toInt(), 384)
        << "a card's picture is decoded at the card's width, in steps, not at the most it may be";

    EXPECT_TRUE(harness.accessibleNames().contains(QStringLiteral("The museum at night")));
    EXPECT_TRUE(harness.isAccessible(labelled));
    // This image shows the same scene without a label, so a screen reader passes over it as
    // decoration.
    EXPECT_FALSE(harness.isAccessible(plain));
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

}  // namespace snoopwick
