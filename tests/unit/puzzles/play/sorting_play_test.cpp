/*
 * Plays the put-it-in-the-right-basket puzzle, either in two taps, choose and then tapBasket, or
 * in one move with drop. Both ways are checked against the item's group and answer with a right,
 * wrong or solving step. Pictures are addressed by their place in the record, which does not shift
 * as others are sorted away, whereas pictures() lists just the unsorted ones. Hints follow the
 * chosen picture, so choosing and sorting also change what they say.
 */
#include <gtest/gtest.h>

#include "domain/puzzles/play/sorting_play.h"
#include "play_test_helpers.h"

namespace snoopwick {
namespace {

using testing::item;
using testing::statesOf;
using testing::textsOf;
using enum TileState;

// Two baskets, fruit then animals, and four pictures as dealt at difficulty 1.
SortingPuzzle fruitAndAnimals() {
    // Apple (0) and banana (2) belong in basket 0, puppy (1) and kitten (3) in basket 1.
    return {.groups = {ItemGroup::fruit, ItemGroup::animals},
            .items = {item("apple"), item("puppy"), item("banana"), item("kitten")}};
}

// Ids are the place in the record plus one. With the banana at place 2 sorted, id 3 drops out and
// 1, 2, 4 remain.
std::vector<int> idsOf(const std::vector<Tile>& tiles) {
    std::vector<int> ids;
    for (const Tile& tile : tiles) ids.push_back(tile.id);
    return ids;
}

TEST(SortingPlay, AChosenPictureGoesIntoTheBasketOfItsGroup) {
    SortingPlay play(fruitAndAnimals());
    EXPECT_EQ(play.tapBasket(0), PlayStep{});  // nothing chosen yet
    EXPECT_FALSE(play.baskets()[0].tappable);

    play.choose(2);
    EXPECT_EQ(statesOf(play.pictures()), (std::vector{normal, normal, selected, normal}));
    EXPECT_TRUE(play.baskets()[1].tappable);
    EXPECT_EQ(play.tapBasket(0), testing::rightStep("The banana goes in Yummy fruit!"));

    EXPECT_EQ(idsOf(play.pictures()), (std::vector{1, 2, 4}));  // the others keep their numbers
    EXPECT_EQ(statesOf(play.pictures()), (std::vector{normal, normal, normal}));
    EXPECT_EQ(play.baskets()[0].contents, "🍌");
    // Sorting the banana also ended the choice, so the basket has nothing to receive and cannot be
    // tapped again yet.
    EXPECT_FALSE(play.baskets()[0].tappable);
}

TEST(SortingPlay, AWrongBasketKeepsThePictureUnsortedAndChosen) {
    SortingPlay play(fruitAndAnimals());
    // The arguments are picture, then basket. A failed drop leaves the apple chosen, which is why
    // tapBasket(0) below works without another choose.
    EXPECT_EQ(play.drop(0, 1), testing::wrongStep("Hmm, does a apple belong in Animal friends? "
                                                  "Try another basket."));
    EXPECT_EQ(textsOf(play.pictures()), (std::vector<std::string>{"🍎", "🐶", "🍌", "🐱"}));
    EXPECT_EQ(statesOf(play.pictures()), (std::vector{selected, normal, normal, normal}));
    EXPECT_EQ(play.baskets()[1].contents, "");
    EXPECT_EQ(play.tapBasket(0), testing::rightStep("The apple goes in Yummy fruit!"));
}

TEST(SortingPlay, SolvedOnlyWhenEveryPictureIsSorted) {
    SortingPlay play(fruitAndAnimals());
    EXPECT_FALSE(play.drop(3, 1).solved);
    EXPECT_FALSE(play.drop(0, 0).solved);
    EXPECT_FALSE(play.drop(1, 1).solved);
    // A picture that has left the row gives an empty step, so it is neither counted twice nor
    // added to the basket again.
    EXPECT_EQ(play.drop(1, 1), PlayStep{});  // already sorted
    EXPECT_EQ(play.drop(2, 0), testing::solvingStep("The banana goes in Yummy fruit!"));
    EXPECT_EQ(play.baskets()[0].contents, "🍎 🍌");
    EXPECT_EQ(play.baskets()[1].contents, "🐱 🐶");  // in the order they came
    EXPECT_TRUE(play.pictures().empty());
}

TEST(SortingPlay, HintsTalkAboutTheChosenPictureOrTheFirstUnsorted) {
    SortingPlay play(fruitAndAnimals());
    play.showHintLevel(1);
    // Nothing is chosen, so the hint is about the first unsorted picture, the apple.
    EXPECT_EQ(play.hintText(), "Hint: think about what a apple is. Where would you find it?");
    EXPECT_EQ(play.baskets()[0].state, normal);
    // Choosing the puppy changes the hint at once; the level does not have to be set again.
    play.choose(1);
    EXPECT_EQ(play.hintText(), "Hint: think about what a puppy is. Where would you find it?");

    // From level 2 on, the text gives way to a mark on the basket the picture belongs in, here
    // basket 1 for the puppy.
    for (const int level : {2, 3}) {
        play.showHintLevel(level);
        EXPECT_EQ(play.hintText(), "");
        EXPECT_EQ(play.baskets()[0].spokenLabel(), "Basket: Yummy fruit");
        EXPECT_EQ(play.baskets()[1].spokenLabel(), "Basket: Animal friends, hint");
    }
    play.tapBasket(1);  // the puppy is sorted: the hint moves on to the apple
    EXPECT_EQ(play.baskets()[0].state, hinted);
    EXPECT_EQ(play.baskets()[1].state, normal);
}

TEST(SortingPlay, TheSpokenTaskNamesTheBaskets) {
    // Baskets are named in the record's order, fruit first.
    EXPECT_EQ(SortingPlay(fruitAndAnimals()).spokenTask(),
              "Tap a picture, then tap the basket it belongs in. (You can also drag it.) The "
              "baskets are: Yummy fruit and Animal friends.");
}

}  // namespace
}  // namespace snoopwick
