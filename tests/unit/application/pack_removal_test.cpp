/*
 * Walks through removing an installed pack: one question, a second one if the grown-up ticks the
 * box to erase progress, then the queued removal. The recording screen keeps the questions and the
 * test answers them, so the state can be checked between steps. The pack and the child's stars are
 * checked separately, because removing the first must not take the second along unasked.
 */
#include <gtest/gtest.h>

#include "application/pack_removal.h"
#include "grown_ups_run.h"

namespace snoopwick {
namespace {

using testing::PackDraft;
using Toast = testing::RecordingScreen::Toast;

class PackRemovalTest : public ::testing::Test, protected testing::GrownUpsRun {
protected:
    PackRemoval removal{registry.progress(), packActions, screen, screen.lifetime};
    int removedCalls = 0;

    void SetUp() override {
        // Installs straight through the pack actions, without a dialog. The work is only queued
        // here, so the queue must run before the library is checked. One test also calls this
        // again to put the pack back.
        packActions.importArchive(PackDraft::sample().archive(), [](const PackActions::Result&) {});
        tasks->runAll();
        ASSERT_EQ(library().installed.size(), 1u);
    }

    // Calling library() also runs whatever is waiting in the queue. The reference points into the
    // current library, so it should not be kept across a removal, and at(0) throws when no pack is
    // installed.
    const CasePack& spaceCapers() { return library().installed.at(0); }
    const std::string& firstCaseId() { return spaceCapers().cases.at(0).caseId; }
    // Three stars for the pack's first case, and nothing else.
    void solveFirstCase() {
        PlayerProgress progress;
        progress.cases.set(firstCaseId(), CaseRecord{3, 1, false});
        // Replaces the progress as a whole, so stars from an earlier round do not linger.
        registry.progress().restore(progress);
    }

    void startRemoval() {
        // Counts the calls instead of setting a flag, so a second callback would show.
        removal.start(spaceCapers(), [this] { ++removedCalls; });
    }
    void expectRemoved() {
        tasks->runAll();
        EXPECT_TRUE(library().installed.empty());
        EXPECT_EQ(removedCalls, 1);
        // Looks at the last toast only, since earlier rounds of a looping test leave theirs in the
        // list.
        EXPECT_EQ(screen.toasts.back(), (Toast{"Space Capers removed.", false}));
    }
};

TEST_F(PackRemovalTest, APackWithoutProgressIsRemovedAfterOneQuestionWithoutATickBox) {
    startRemoval();
    const Question& question = screen.question();
    EXPECT_EQ(question.title, "Remove Space Capers?");
    EXPECT_EQ(question.cancelLabel, "Cancel");
    EXPECT_EQ(question.confirmLabel, "Remove pack");
    EXPECT_TRUE(question.destructive);
    EXPECT_FALSE(question.tickBox.has_value());
    screen.answer(true);
    expectRemoved();
    // Counted after the removal has finished, which proves that no second question came up along
    // the way.
    EXPECT_EQ(screen.questions.size(), 1u);
}

TEST_F(PackRemovalTest, CancellingKeepsThePack) {
    startRemoval();
    screen.answer(false);
    // The queue runs before the checks, so a removal queued despite the refusal would be noticed.
    tasks->runAll();
    EXPECT_EQ(library().installed.size(), 1u);
    EXPECT_TRUE(screen.toasts.empty());
}

TEST_F(PackRemovalTest, TheChildsStarsGoOnlyWhenTheGrownUpAsksTwice) {
    struct Case {
        const char* name;
        bool ticked;
        std::optional<bool> erase;  // the answer to the second question, if asked
        bool starsKept;
    };
    // The pack goes in all three rows; only the stars differ. They are lost in the last row alone,
    // where the box is ticked and the second question is confirmed.
    const Case cases[] = {
        {"left unticked", false, std::nullopt, true},
        {"ticked, then Keep progress", true, false, true},
        {"ticked, then Erase", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before removed the pack, so it is installed again. The first round still has
        // the one from the fixture's own setup.
        if (library().installed.empty()) SetUp();
        screen.questions.clear();
        removedCalls = 0;
        solveFirstCase();
        // Copied now, because the pack that holds the id is gone by the time the stars are
        // checked.
        const std::string caseId = firstCaseId();
        ASSERT_TRUE(registry.progress().value().cases.contains(caseId));

        startRemoval();
        ASSERT_TRUE(screen.question().tickBox.has_value());
        EXPECT_EQ(screen.question().tickBox->label, "Also erase my child's stars for this pack");
        EXPECT_EQ(screen.question().tickBox->hint, "Leave unticked to keep them.");
        // Ticking the box erases nothing yet; it only leads to the second question. In the
        // unticked row the removal goes ahead without another answer.
        screen.answer(true, c.ticked);
        if (c.erase) {
            EXPECT_EQ(screen.question().title, "Erase pack progress too?");
            EXPECT_EQ(screen.question().text,
                      "Stars and clues for Space Capers will be erased. Collectibles already "
                      "earned are kept.");
            EXPECT_EQ(screen.question().cancelLabel, "Keep progress");
            EXPECT_EQ(screen.question().confirmLabel, "Erase");
            screen.answer(*c.erase);
        }
        expectRemoved();
        EXPECT_EQ(registry.progress().value().cases.contains(caseId), c.starsKept);
    }
}

TEST_F(PackRemovalTest, AScreenThatClosedDuringTheSecondQuestionRemovesNothing) {
    solveFirstCase();
    startRemoval();
    screen.answer(true, true);
    // The first question was confirmed with the box ticked, so the second is open when the screen
    // closes. The removal waits for that answer, so pack and stars must both still be there.
    screen.close();
    tasks->runAll();
    EXPECT_EQ(library().installed.size(), 1u);
    EXPECT_TRUE(registry.progress().value().cases.contains(firstCaseId()));
}

}  // namespace
}  // namespace snoopwick
