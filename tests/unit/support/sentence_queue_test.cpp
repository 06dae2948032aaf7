#include "support/sentence_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace snoopwick {
namespace {

using Pieces = std::vector<std::string>;

TEST(SplitIntoSentences, CutsAfterSentenceEndsAndLineBreaksAndKeepsShortPiecesTogether) {
    const std::vector<std::pair<std::string, Pieces>> cases{
        {"The crown is gone. Who took it? Look very closely!",
         {"The crown is gone.", "Who took it?", "Look very closely!"}},
        {"The Missing Crown\nThe crown was here this morning.",
         {"The Missing Crown", "The crown was here this morning."}},
        {"Line one is here\r\n\r\nline two is here", {"Line one is here", "line two is here"}},
        // A short piece goes with the one after it, the last one with the one before.
        {"Bong! The clock rang thirteen times.", {"Bong! The clock rang thirteen times."}},
        {"Bong! Bong! Bong! The clock rang again.", {"Bong! Bong! Bong!", "The clock rang again."}},
        {"The clock rang thirteen times. Bong!", {"The clock rang thirteen times. Bong!"}},
        {"Oh no!\nThe cake is gone.", {"Oh no! The cake is gone."}},
        // Closing quotes stay with the sentence they end; a bracket goes on.
        {"\u201CHelp me find it!\u201D said Pip. Then he ran.",
         {"\u201CHelp me find it!\u201D said Pip.", "Then he ran."}},
        {"She said \u201CNot me.\u201D Then she laughed loudly.",
         {"She said \u201CNot me.\u201D", "Then she laughed loudly."}},
        {"The dog (a big one!) barked at us. We ran away fast.",
         {"The dog (a big one!) barked at us.", "We ran away fast."}},
        {"Is it you?! No, it was the cat\u2026 Ha!", {"Is it you?!", "No, it was the cat\u2026 Ha!"}},
        // Stops that do not end a sentence.
        {"Look for clues, e.g. hoofprints in the snow.",
         {"Look for clues, e.g. hoofprints in the snow."}},
        {"It weighs 3.5 kilos at snoopwick.example today.",
         {"It weighs 3.5 kilos at snoopwick.example today."}},
        {"  Hello there, detective.   ", {"Hello there, detective."}},
        {"Hi", {"Hi"}},
        {" \n \n ", {}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(splitIntoSentences(text), expected) << text;
}

// Records what the queue hands to the facility, and "(silence)" for a stop.
struct Facility {
    Pieces said;
    SentenceQueue queue{[this](const std::string& piece) {
        said.push_back(piece.empty() ? "(silence)" : piece);
    }};

    void finishPiece() {
        queue.pieceStarted();
        queue.pieceDone();
    }
};

constexpr const char* kThreeSentences = "First one here. Second one here. Third one here.";

TEST(SentenceQueue, HandsOverEachSentenceWhenTheOneBeforeIsDone) {
    Facility facility;
    facility.queue.speak(kThreeSentences);
    EXPECT_EQ(facility.said, (Pieces{"First one here."}));
    EXPECT_TRUE(facility.queue.busy());

    facility.finishPiece();
    facility.finishPiece();
    EXPECT_EQ(facility.said, (Pieces{"First one here.", "Second one here.", "Third one here."}));
    EXPECT_TRUE(facility.queue.busy());
    facility.finishPiece();
    EXPECT_FALSE(facility.queue.busy());
    EXPECT_EQ(facility.queue.piecesSaid(), 3u);

    // Reports after the end change nothing.
    facility.finishPiece();
    EXPECT_EQ(facility.said.size(), 3u);
}

TEST(SentenceQueue, StoppedHalfwaySaysNothingMore) {
    Facility facility;
    facility.queue.speak(kThreeSentences);
    facility.finishPiece();
    facility.queue.pieceStarted();
    facility.queue.stop();
    EXPECT_EQ(facility.said, (Pieces{"First one here.", "Second one here.", "(silence)"}));

    facility.queue.pieceDone();  // the second sentence, cut off
    facility.finishPiece();      // the silence
    EXPECT_FALSE(facility.queue.busy());
    EXPECT_EQ(facility.said.size(), 3u);

    // With nothing being said, a stop asks for nothing.
    facility.queue.stop();
    EXPECT_EQ(facility.said.size(), 3u);
}

TEST(SentenceQueue, ANewTextReplacesTheOneQueued) {
    Facility facility;
    facility.queue.speak("Old one here. Old two here. Old three here.");
    facility.queue.pieceStarted();
    facility.queue.speak("New one here. New two here.");
    EXPECT_EQ(facility.said, (Pieces{"Old one here.", "New one here."}));

    // The end of the old piece, reported late, does not move the new text on.
    facility.queue.pieceDone();
    EXPECT_EQ(facility.said.size(), 2u);
    facility.finishPiece();
    facility.finishPiece();
    EXPECT_EQ(facility.said, (Pieces{"Old one here.", "New one here.", "New two here."}));
    EXPECT_FALSE(facility.queue.busy());
}

TEST(SentenceQueue, NothingNewIsHandedOverBeforeThePieceBeforeHasStarted) {
    // A stop and a new text straight after it, as the audio service asks, while the first sentence
    // has not started yet: its start report must not be taken for the new text's.
    Facility facility;
    facility.queue.speak("Old one here. Old two here.");
    facility.queue.stop();
    facility.queue.speak("New one here. New two here.");
    EXPECT_EQ(facility.said, (Pieces{"Old one here."}));

    facility.queue.pieceStarted();  // the old sentence: cut off by the new one
    EXPECT_EQ(facility.said, (Pieces{"Old one here.", "New one here."}));
    facility.queue.pieceDone();  // the old sentence's end
    facility.finishPiece();
    facility.finishPiece();
    EXPECT_EQ(facility.said, (Pieces{"Old one here.", "New one here.", "New two here."}));
    EXPECT_FALSE(facility.queue.busy());
}

TEST(SentenceQueue, AFailedPieceDropsTheRestButNotTheTextThatReplacedIt) {
    Facility facility;
    facility.queue.speak(kThreeSentences);
    facility.finishPiece();
    facility.queue.pieceFailed();
    EXPECT_FALSE(facility.queue.busy());
    facility.queue.pieceDone();
    EXPECT_EQ(facility.said, (Pieces{"First one here.", "Second one here."}));

    facility.queue.speak("Old one here. Old two here.");
    facility.queue.speak("New one here.");
    facility.queue.pieceFailed();  // the old sentence, before it started
    EXPECT_EQ(facility.said.back(), "New one here.");
    EXPECT_TRUE(facility.queue.busy());
}

TEST(SentenceQueue, AFacilityThatReportsWhileBeingHandedAPieceStillHearsEveryPiece) {
    Pieces said;
    SentenceQueue* self = nullptr;
    SentenceQueue queue([&](const std::string& piece) {
        said.push_back(piece.empty() ? "(silence)" : piece);
        self->pieceStarted();
        self->pieceDone();
    });
    self = &queue;
    queue.speak("First one here. Second one here.");
    EXPECT_EQ(said, (Pieces{"First one here.", "Second one here."}));
    EXPECT_FALSE(queue.busy());
}

}  // namespace
}  // namespace snoopwick
