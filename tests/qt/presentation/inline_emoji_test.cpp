/*
 * Tests how text with emoji is cut into runs and turned into rich text. Put together in order, the
 * runs give back the whole sentence, spaces included. In the rich text a run of emoji becomes an
 * image tag whose source holds the percent-encoded emoji, and the text between is HTML-escaped.
 */
#include <gtest/gtest.h>

#include "widgets/inline_emoji.h"

namespace snoopwick {

TEST(InlineEmoji, EachRunOfEmojiBecomesOnePictureAndTheRestIsEscaped) {
    // The detective is a person and a variation selector: one picture, not two.
    EXPECT_EQ(withEmojiPictures(QStringLiteral("Guide the detective 🕵️ to the clue 🔍."), 40),
              QStringLiteral("Guide the detective "
                             "<img src=\"image://emoji/%F0%9F%95%B5%EF%B8%8F\" height=\"40\" "
                             "align=\"middle\"> to the clue "
                             "<img src=\"image://emoji/%F0%9F%94%8D\" height=\"40\" "
                             "align=\"middle\">."));
    // There is no emoji here, so the result is the escaped text alone and the height of 20 appears
    // nowhere in it.
    EXPECT_EQ(withEmojiPictures(QStringLiteral("Tap <b> & \"go\""), 20),
              QStringLiteral("Tap &lt;b&gt; &amp; &quot;go&quot;"));
    EXPECT_EQ(withEmojiPictures(QString(), 20), QString());
}

TEST(InlineEmoji, ASentenceIsCutIntoRunsOfEmojiAndOfTheTextBetween) {
    const std::vector<EmojiRun> stats = emojiRuns(QStringLiteral("⭐ 4   🗂️ 2 solved"));
    EXPECT_EQ(stats, (std::vector<EmojiRun>{{QStringLiteral("⭐"), true},
                                            {QStringLiteral(" 4   "), false},
                                            {QStringLiteral("🗂️"), true},
                                            {QStringLiteral(" 2 solved"), false}}));
    EXPECT_EQ(emojiRuns(QStringLiteral("Quillmoor")),
              (std::vector<EmojiRun>{{QStringLiteral("Quillmoor"), false}}));
    EXPECT_TRUE(emojiRuns(QString()).empty());
}

}  // namespace snoopwick
