/*
 * Checks the player's collection of outfits, badges and collectibles, first as a view model and
 * then as a screen. The view model tests put a progress in with restore(), or install packs in a
 * temporary folder, and read what the CollectionViewModel derives from them. The screen tests
 * write a progress to the harness's preferences before the QML is loaded, then click, type and
 * read the accessible state. Both build their progress with progressWithStars, since the stars
 * decide which items are unlocked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <QQmlProperty>
#include <QSignalSpy>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "data/progress_repository.h"
#include "screens/collection_view_model.h"
#include "support/fixed_clock.h"
#include "support/pack_folder.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "support/temp_dir.h"
#include "support/test_registry.h"
#include "widgets/pack_image_view_model.h"

namespace snoopwick {

namespace {

// A progress with `stars` in total, spread over solved cases of at most five stars each.
PlayerProgress progressWithStars(int stars, std::map<std::string, std::string> equipped = {}) {
    PlayerProgress progress;
    // Seven stars give case-0 five and case-1 the remaining two. Zero stars give no case at all,
    // as the rest is tested before each pass.
    for (int i = 0; stars > 0; ++i, stars -= CaseRecord::kMaxStars) {
        progress.cases.set(
            "case-" + std::to_string(i),
            CaseRecord{.bestStars = std::min(stars, CaseRecord::kMaxStars), .timesSolved = 1});
    }
    // The ids are stored unchecked, so a test can equip an item that is locked, unknown or of
    // another slot.
    for (const auto& [slot, id] : equipped) progress.equipped.set(slot, id);
    return progress;
}

// Searches the groups of all slots for the id. An unknown id is recorded with ADD_FAILURE, which,
// unlike an ASSERT, may stand in a function that returns a value, and gives null.
const CosmeticChip* chipOf(const CollectionViewModel& kit, const QString& cosmeticId) {
    for (const CosmeticSlotGroup* group : kit.cosmeticSlots())
        if (const CosmeticChip* chip = group->chip(cosmeticId)) return chip;
    ADD_FAILURE() << "no chip " << cosmeticId.toStdString();
    return nullptr;
}

// Gathers the worn chips of all slots in one set, so that a comparison catches an item worn too
// many as well as one missing.
std::set<QString> wornIds(const CollectionViewModel& kit) {
    std::set<QString> worn;
    for (const CosmeticSlotGroup* group : kit.cosmeticSlots())
        for (const CosmeticChip* chip : group->chips())
            if (chip->worn()) worn.insert(chip->cosmeticId());
    return worn;
}

class CollectionViewModelTest : public ::testing::Test {
protected:
    // The library is loaded before the kit gets the registry, so the kit starts with the bundled
    // pack in place.
    CollectionViewModelTest() {
        services.loadLibrary();
        kit.useRegistry(*services.registry);
    }

    // Installs a pack with `caseCount` cases, its manifest changed by `edit`, and reloads.
    void install(const std::string& packId, int caseCount, const std::function<void(Json&)>& edit) {
        // Three cases of sea-shanties get the ids sea-shanties-1 to sea-shanties-3.
        std::vector<std::string> caseIds;
        for (int i = 1; i <= caseCount; ++i) caseIds.push_back(packId + "-" + std::to_string(i));
        testing::installPackFolder(packs.path(), packId, caseIds, edit);
        services.registry->library().reload();
        // Runs the queued work of the reload here, so that the new pack is there when install()
        // returns.
        services.tasks->runAll();
    }

    // Tells only whether the key exists. A test that wants to know if one action stored something
    // removes the key first.
    bool stored() const { return preferences.getString("progress_v1").has_value(); }

    // The order of these members matters: the registry needs the folder's path, the references
    // need the services, and the kit, declared last, is destroyed before the registry it uses.
    testing::TempDir packs;
    testing::TestRegistry services{{.packsRoot = packs.path()}};
    testing::InMemoryPreferenceStore& preferences = services.preferences;
    ProgressController& progress = services.registry->progress();
    PlayablePacks& playable = services.registry->playablePacks();
    CollectionViewModel kit;
};

TEST_F(CollectionViewModelTest, WearsTheStoredItemOnlyWhileItIsUnlockedElseTheSlotsDefault) {
    // One item for each of the four slots.
    const std::set<QString> defaults = {"hat_classic", "glass_basic", "book_plain",
                                        "sticker_museum"};
    struct Case {
        const char* name;
        int stars;
        std::map<std::string, std::string> equipped;
        std::set<QString> worn;
    };
    // The third row keeps the top hat stored but takes its stars away, so the lock is judged by
    // the present stars. In the last row 30 stars would unlock the crown, which needs 24; it falls
    // back only because it is stored under the glass slot.
    const Case cases[] = {
        {"nothing stored, no stars", 0, {}, defaults},
        {"a top hat at six stars",
         6,
         {{"hat", "hat_top"}},
         {"hat_top", "glass_basic", "book_plain", "sticker_museum"}},
        {"the top hat after the stars were erased", 0, {{"hat", "hat_top"}}, defaults},
        {"ids of no item of their slot fall back, a known sticker stays",
         30,
         {{"hat", "hat_of_nobody"}, {"glass", "hat_crown"}, {"sticker", "sticker_park"}},
         {"hat_classic", "glass_basic", "book_plain", "sticker_park"}},
    };
    for (const Case& c : cases) {
        // The kit is not told separately: restoring the progress has to be enough for its chips to
        // follow.
        progress.restore(progressWithStars(c.stars, c.equipped));
        EXPECT_EQ(wornIds(kit), c.worn) << c.name;
    }
}

TEST_F(CollectionViewModelTest, WordsEachChipForItsLockAndWhetherItIsWorn) {
    struct Case {
        int stars;
        const char* id;
        bool unlocked;
        bool worn;
        const char* status;
        const char* accessibleName;
    };
    const Case cases[] = {
        {0, "hat_classic", true, true, "✔ Wearing", "Classic detective cap, wearing"},
        {0, "hat_top", false, false, "🔒 6 ⭐", "Fancy top hat, needs 6 stars"},
        // The sticker slot has no free item: its first one is worn while still locked.
        {0, "sticker_museum", false, true, "🔒 3 ⭐", "Museum sticker, needs 3 stars"},
        {6, "hat_top", true, false, "Tap to wear", "Fancy top hat"},
        {6, "sticker_museum", true, true, "✔ Wearing", "Museum sticker, wearing"},
    };
    // A locked item keeps its price in the status and in the accessible name even while it is
    // worn, as the museum sticker shows at zero stars.
    for (const Case& c : cases) {
        progress.restore(progressWithStars(c.stars));
        // Looked up after the restore, so that the chip shows the stars of this row.
        const CosmeticChip* chip = chipOf(kit, QString::fromUtf8(c.id));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->unlocked(), c.unlocked) << c.id << " at " << c.stars;
        EXPECT_EQ(chip->worn(), c.worn) << c.id << " at " << c.stars;
        EXPECT_EQ(chip->status(), QString::fromUtf8(c.status)) << c.id << " at " << c.stars;
        EXPECT_EQ(chip->accessibleName(), QString::fromUtf8(c.accessibleName)) << c.id;
    }
    // The last row's six stars are still in force after the loop.
    EXPECT_EQ(kit.starsLine(), QStringLiteral("⭐ 6 stars earned"));
}

TEST_F(CollectionViewModelTest, ShowsABadgePerPlayablePackWithItsPictureOrMedalAndName) {
    // Without a badge entry the tile takes the pack's title as its name. The next pack names its
    // badge but gives no picture.
    install("space-capers", 2, [](Json& manifest) { manifest.erase("badge"); });
    install("sea-shanties", 3, [](Json& manifest) {
        manifest["title"] = "Sea Shanties";
        manifest["badge"] = {{"name", "Ship Shape"}};
    });
    PlayerProgress earned;
    // A badge is recorded under the id of its pack.
    earned.badges = {"space-capers"};
    progress.restore(earned);

    BadgeTilesModel& tiles = *kit.badges();
    // The bundled pack is row 0, followed by space-capers and sea-shanties.
    ASSERT_EQ(tiles.rowCount(), 3);
    const auto tile = [&](int row, BadgeTilesModel::Role role) {
        return tiles.data(tiles.index(row), role);
    };
    EXPECT_EQ(tile(0, BadgeTilesModel::PicturePathRole), QStringLiteral("images/badge.webp"));
    EXPECT_EQ(tile(0, BadgeTilesModel::NameRole), QStringLiteral("Quillmoor Detective"));
    EXPECT_EQ(tile(0, BadgeTilesModel::EarnedRole), false);
    EXPECT_EQ(tile(0, BadgeTilesModel::StatusRole),
              QStringLiteral("Solve all 10 Mysteries of Quillmoor cases"));
    // Compares pointers: the tile refers to the very pack that the playable packs list, not to an
    // equal one.
    EXPECT_EQ(tile(0, BadgeTilesModel::PackRole).value<std::shared_ptr<const CasePack>>(),
              playable.value()[0]);

    // An empty path stands for a badge without a picture of its own.
    EXPECT_EQ(tile(1, BadgeTilesModel::PicturePathRole), QString());
    EXPECT_EQ(tile(1, BadgeTilesModel::NameRole), QStringLiteral("Space Capers"));
    EXPECT_EQ(tile(1, BadgeTilesModel::EarnedRole), true);
    EXPECT_EQ(tile(1, BadgeTilesModel::StatusRole), QStringLiteral("Earned!"));

    EXPECT_EQ(tile(2, BadgeTilesModel::PicturePathRole), QString());
    EXPECT_EQ(tile(2, BadgeTilesModel::NameRole), QStringLiteral("Ship Shape"));
    EXPECT_EQ(tile(2, BadgeTilesModel::StatusRole),
              QStringLiteral("Solve all 3 Sea Shanties cases"));

    // Earning one more badge changes that tile alone.
    QSignalSpy changed(&tiles, &QAbstractItemModel::dataChanged);
    // The earlier badge stays in the list, so row 2 is the only one whose data differs.
    earned.badges.push_back("sea-shanties");
    progress.restore(earned);
    ASSERT_EQ(changed.size(), 1);
    // The first argument of dataChanged is the index of the first changed row.
    EXPECT_EQ(changed[0][0].value<QModelIndex>().row(), 2);
    EXPECT_EQ(tile(2, BadgeTilesModel::StatusRole), QStringLiteral("Earned!"));
}

TEST_F(CollectionViewModelTest, ListsCollectiblesInTheOrderEarnedOrSaysThereAreNone) {
    // Nothing has been restored yet, so this is the state of a new player.
    EXPECT_EQ(kit.collectiblesHeading(), QStringLiteral("Collectibles (0)"));
    EXPECT_TRUE(kit.collectibles().isEmpty());
    EXPECT_EQ(kit.noCollectiblesLine(),
              QStringLiteral("Solve a case to earn your first collectible!"));

    PlayerProgress progressWithCollectibles;
    progressWithCollectibles.collectibles = {"Golden quill", "Muddy boot"};
    progress.restore(progressWithCollectibles);
    EXPECT_EQ(kit.collectiblesHeading(), QStringLiteral("Collectibles (2)"));
    EXPECT_EQ(kit.collectibles(), (QStringList{"Golden quill", "Muddy boot"}));
}

TEST_F(CollectionViewModelTest, WearingStoresUnlockedChoicesOnlyAndLeavesTheBadgesAlone) {
    progress.restore(progressWithStars(6));
    // Drops whatever the restore stored, so that stored() tells of wear() alone.
    preferences.remove("progress_v1");
    // The spies start after the restore, whose own changes must not be counted.
    QSignalSpy badgeChanges(kit.badges(), &QAbstractItemModel::dataChanged);
    QSignalSpy badgeResets(kit.badges(), &QAbstractItemModel::modelReset);

    kit.wear(QStringLiteral("hat_party"));  // needs 14 stars
    // An unknown id is ignored just as a locked item is.
    kit.wear(QStringLiteral("no_such_item"));
    EXPECT_FALSE(stored());
    EXPECT_TRUE(chipOf(kit, "hat_classic")->worn());

    kit.wear(QStringLiteral("hat_top"));
    // The choice has to reach the progress, the chips and the preferences, and the item worn
    // before in the same slot has to come off.
    EXPECT_EQ(*progress.value().equipped.find("hat"), "hat_top");
    EXPECT_TRUE(chipOf(kit, "hat_top")->worn());
    EXPECT_FALSE(chipOf(kit, "hat_classic")->worn());
    EXPECT_TRUE(stored());

    // Wearing the worn item stores the same choice again.
    preferences.remove("progress_v1");
    kit.wear(QStringLiteral("hat_top"));
    EXPECT_TRUE(stored());
    // Pictures of unchanged badges are not loaded again for a change of outfit.
    EXPECT_EQ(badgeChanges.size() + badgeResets.size(), 0);
}

TEST_F(CollectionViewModelTest, AFailedStoreShowsWhatTheProgressHoldsWithoutComplaint) {
    progress.restore(progressWithStars(9));
    // From here the preferences refuse writes. The choice still reaches the progress in memory,
    // and the chips show that.
    preferences.failWrites = true;
    EXPECT_NO_THROW(kit.wear(QStringLiteral("glass_gold")));
    EXPECT_TRUE(chipOf(kit, "glass_gold")->worn());
    // A slot has one worn item, so the gold glass takes the place of the basic one.
    EXPECT_EQ(wornIds(kit).count("glass_basic"), 0u);
}

TEST_F(CollectionViewModelTest, RebuildsWhenTheProgressOrThePacksChange) {
    int starsChanges = 0;
    QObject::connect(&kit, &CollectionViewModel::starsLineChanged, [&] { ++starsChanges; });
    QSignalSpy badgeResets(kit.badges(), &QAbstractItemModel::modelReset);
    EXPECT_EQ(kit.starsLine(), QStringLiteral("⭐ 0 stars earned"));

    progress.restore(progressWithStars(9));
    EXPECT_EQ(kit.starsLine(), QStringLiteral("⭐ 9 stars earned"));
    EXPECT_TRUE(chipOf(kit, "glass_gold")->unlocked());
    // One restore announces the new line once.
    EXPECT_EQ(starsChanges, 1);

    install("space-capers", 1, [](Json&) {});
    EXPECT_EQ(kit.badges()->rowCount(), 2);
    // A change of packs resets the badge model, whereas a badge that is merely earned changes a
    // single row.
    EXPECT_EQ(badgeResets.size(), 1);

    // Erasing the progress locks the items again, with no new call to the kit.
    progress.reset();
    EXPECT_EQ(kit.starsLine(), QStringLiteral("⭐ 0 stars earned"));
    EXPECT_FALSE(chipOf(kit, "glass_gold")->unlocked());
}

// The screen as the game shows it, over the harness's registry.
class CollectionScreenTest : public ::testing::Test {
protected:
    // The progress is saved before the load, so that the screen opens with it.
    void SetUp() override {
        testing::FixedClock clock;
        // Seven stars unlock the top hat, which needs 6, but neither the party hat at 14 nor the
        // crown at 24.
        PlayerProgress progress = progressWithStars(7, {{"hat", "hat_top"}});
        progress.collectibles = {"Golden quill", "Muddy boot"};
        ProgressRepository(harness.preferences(), clock).saveProgress(progress);
        // The empty first page gives the back button somewhere to return to: the collection opens
        // on top of it at depth 2.
        navigation = harness.load(R"(
            import QtQuick
            import Snoopwick
            AppNavigation {
                width: 1280
                height: 800
                reduceMotion: true
                initialItem: Item {}
                Component.onCompleted: kidRoute(kit)
                Component {
                    id: kit
                    CollectionScreen {}
                }
            }
        )");
        ASSERT_NE(navigation, nullptr);
        screen = QQmlProperty::read(navigation, "currentItem").value<QQuickItem*>();
        ASSERT_NE(screen, nullptr);
        // Positioners place the chips when the first frame is prepared.
        ASSERT_TRUE(
            testing::waitUntil([&] { return chip("hat_top") && chip("hat_top")->x() > 0; }));
    }

    QQuickItem* chip(const char* id) {
        return testing::findItem(screen, QStringLiteral("kit-chip-") + QString::fromUtf8(id));
    }
    // Asks for both states, so a chip that reports only one of them to assistive technology does
    // not count as selected.
    static bool selected(QQuickItem* item) {
        const QAccessible::State state = QAccessible::queryAccessibleInterface(item)->state();
        return state.selected && state.checked;
    }

    testing::QmlHarness harness;
    QQuickItem* navigation = nullptr;
    QQuickItem* screen = nullptr;
};

TEST_F(CollectionScreenTest, ChipsAreButtonsWhenUnlockedAndATapWearsTheItem) {
    QQuickItem* classic = chip("hat_classic");
    QQuickItem* top = chip("hat_top");
    QQuickItem* crown = chip("hat_crown");
    ASSERT_TRUE(classic && top && crown);

    QAccessibleInterface* worn = QAccessible::queryAccessibleInterface(top);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->role(), QAccessible::Button);
    EXPECT_TRUE(selected(top));
    EXPECT_EQ(worn->text(QAccessible::Name), QStringLiteral("Fancy top hat, wearing"));
    QAccessibleInterface* locked = QAccessible::queryAccessibleInterface(crown);
    // A locked chip must not be announced as something to press, but its name still says what it
    // needs.
    EXPECT_NE(locked->role(), QAccessible::Button);
    EXPECT_EQ(locked->text(QAccessible::Name),
              QStringLiteral("Case-cracker crown, needs 24 stars"));

    // A click on a locked chip leaves the outfit as it was.
    harness.click(crown);
    EXPECT_TRUE(selected(top));
    EXPECT_FALSE(selected(crown));
    harness.click(classic);
    EXPECT_TRUE(selected(classic));
    EXPECT_FALSE(selected(top));
    // Looks into the stored JSON text itself, which shows that the choice was written and not just
    // displayed.
    EXPECT_NE(harness.preferences().getString("progress_v1")->find(R"("hat":"hat_classic")"),
              std::string::npos);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
}

TEST_F(CollectionScreenTest, TheKeyboardReachesUnlockedChipsAndTheBackButtonClosesThePage) {
    QQuickItem* back = testing::findItem(screen, QStringLiteral("top-bar-back"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name),
              QStringLiteral("Back"));

    // The focus is given as if by Tab, so that the keyboard path starts at the back button.
    back->forceActiveFocus(Qt::TabFocusReason);
    harness.type({}, Qt::Key_Tab);
    EXPECT_TRUE(chip("hat_classic")->hasActiveFocus());
    // In Qt Quick Controls visualFocus is true only for focus that came from the keyboard.
    EXPECT_TRUE(chip("hat_classic")->property("visualFocus").toBool());
    // Wearing from the keyboard keeps the focus where it was.
    harness.type({}, Qt::Key_Space);
    EXPECT_TRUE(selected(chip("hat_classic")));
    EXPECT_TRUE(chip("hat_classic")->hasActiveFocus());
    // The first Tab goes from the classic cap to the top hat, the second past the locked hats to
    // the first glass.
    harness.type({}, Qt::Key_Tab);
    harness.type({}, Qt::Key_Tab);
    EXPECT_TRUE(chip("glass_basic")->hasActiveFocus()) << "locked hats are skipped";

    harness.click(back);
    // Only the empty first page is left.
    EXPECT_EQ(QQmlProperty::read(navigation, "depth").toInt(), 1);
}

TEST_F(CollectionScreenTest, SavesAScreenshotForPeopleToLookAt) {
    // The picture may become ready some time after the page is shown, and a screenshot taken
    // earlier would lack it.
    QQuickItem* picture = nullptr;
    ASSERT_TRUE(testing::waitUntil([&] {
        picture = testing::findItem(screen, QStringLiteral("picture"));
        return picture && picture->property("status").toInt() == 1;  // Image.Ready
    }));
    // Tall enough to show the whole screen in one picture.
    harness.window().resize(1280, 1800);
    // The QML fixes the height at 800, so resizing the window alone would not make the page
    // taller.
    navigation->setHeight(1800);
    ASSERT_TRUE(harness.settle());
    const QString folder = QStringLiteral(SNOOPWICK_SCREENSHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Only the saving is checked; the picture is not compared with another.
    EXPECT_TRUE(harness.window().grabWindow().save(folder + QStringLiteral("/collection.png")));
}

}  // namespace

}  // namespace snoopwick
