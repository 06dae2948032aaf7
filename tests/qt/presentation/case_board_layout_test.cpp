/*
 * Checks the arithmetic of the case board: columns for a width, card shape for a column count, and
 * the order of rows for given pack sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screens/case_board_layout.h"

namespace snoopwick {

TEST(CaseBoardLayout, ColumnsChangeAt520And820AndTheGridStopsGrowingAt1100) {
    // Each limit is tried on both sides: 519 gives one column, 520 two.
    const struct {
        double available;
        int columns;
        double ratio;
    } cases[] = {{519, 1, 1.45}, {520, 2, 1.1}, {819, 2, 1.1}, {820, 3, 1.1}, {1600, 3, 1.1}};
    for (const auto& c : cases) {
        const int columns = case_board::gridColumns(c.available);
        EXPECT_EQ(columns, c.columns) << c.available;
        EXPECT_DOUBLE_EQ(case_board::cardAspectRatio(columns), c.ratio) << c.available;
    }
    EXPECT_DOUBLE_EQ(case_board::gridWidth(1600), 1100);
    EXPECT_DOUBLE_EQ(case_board::gridWidth(700), 700);
}

TEST(CaseBoardLayout, RowsAreTheHeadingThenEachPacksHeaderAndItsCardsAFullRowAtATime) {
    using Row = case_board::BoardRow;
    using Kind = Row::Kind;
    EXPECT_EQ(case_board::boardRows({}, 3), (std::vector<Row>{{Kind::heading}}));
    // Seven cards in three columns make rows starting at 0, 3 and 6, the last with one card. Card
    // indexes run on across packs, so the second pack starts at 7; the empty third pack still gets
    // its header.
    EXPECT_EQ(case_board::boardRows({7, 3, 0}, 3),
              (std::vector<Row>{{Kind::heading},
                                {Kind::pack, 0},
                                {Kind::cards, 0, 0, 3},
                                {Kind::cards, 0, 3, 3},
                                {Kind::cards, 0, 6, 1},
                                {Kind::pack, 1},
                                {Kind::cards, 1, 7, 3},
                                {Kind::pack, 2}}));
    // The heading, the pack header and two rows of one card.
    EXPECT_EQ(case_board::boardRows({2}, 1).size(), 4u);
}

}  // namespace snoopwick
