/*
 * Drives the gate that asks a grown-up to type a number given in words, first through its view
 * model and at the end through the QML dialog. The random source is scripted and the clock moves
 * when a test advances it, so challenges and countdowns are exact. Misses are counted in the
 * registry's limiter, not in a dialog, so they add up over all dialogs of one run. A word has to
 * be queued before each step that draws a challenge: opening the dialog, or submitting a wrong
 * answer.
 */
#include <gtest/gtest.h>

#include "screens/parent/parent_gate_view_model.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "support/test_registry.h"

namespace snoopwick {

using namespace std::chrono_literals;

namespace {

// Secure words that give the challenges 47 ("forty-seven"), 21 and 99.
constexpr std::uint32_t kFortySeven = 26;
// The words here are the challenge less 21: 0 gives 21, 26 gives 47 and 78 gives 99.
constexpr std::uint32_t kTwentyOne = 0;
constexpr std::uint32_t kNinetyNine = 78;

// The run's shared services, and gate dialogs opened over them.
struct GateRun {
    // Declared first, because the references below are bound to its parts in declaration order.
    testing::TestRegistry services;
    testing::FixedClock& clock = *services.clock;
    testing::ScriptedSecureRandom& random = *services.random;
    AdultGateLimiter& limiter = services.registry->adultGateLimiter();

    // The word is queued before open(), which draws the first challenge from it.
    std::unique_ptr<ParentGateViewModel> openDialog(std::uint32_t word) {
        auto gate = std::make_unique<ParentGateViewModel>();
        gate->useRegistry(*services.registry);
        random.queue(word);
        gate->open();
        return gate;
    }

    // Submits a wrong answer. The word for the following challenge is queued first, because
    // submit() draws it during the miss.
    void miss(ParentGateViewModel& gate, const QString& typed, std::uint32_t next) {
        random.queue(next);
        gate.setAnswer(typed);
        EXPECT_FALSE(gate.submit()) << typed.toStdString();
        EXPECT_TRUE(gate.answer().isEmpty()) << "a miss clears the answer";
        EXPECT_FALSE(gate.passed());
    }
};

}  // namespace

TEST(ParentGate, TheRightNumberPassesAndClearsTheMisses) {
    GateRun run;
    auto gate = run.openDialog(kFortySeven);
    EXPECT_EQ(gate->words(), QStringLiteral("forty-seven"));
    EXPECT_TRUE(gate->errorText().isEmpty());

    run.miss(*gate, QStringLiteral("74"), kTwentyOne);
    EXPECT_EQ(gate->errorText(), QStringLiteral("That is not right. Please try again."));
    EXPECT_EQ(gate->words(), QStringLiteral("twenty-one")) << "a miss brings a new challenge";

    gate->setAnswer(QStringLiteral("21"));
    EXPECT_TRUE(gate->submit());
    EXPECT_TRUE(gate->passed());
    // Passing takes the shared count from 1 back to 0.
    EXPECT_EQ(run.limiter.misses(), 0);

    // The next dialog starts afresh.
    run.random.queue(kNinetyNine);
    // The same view model is used again, so open() has to drop both this left-over answer and the
    // earlier pass.
    gate->setAnswer(QStringLiteral("5"));
    gate->open();
    EXPECT_FALSE(gate->passed());
    EXPECT_TRUE(gate->answer().isEmpty());
}

TEST(ParentGate, EmptyOrNonNumericAnswersAreMisses) {
    GateRun run;
    auto gate = run.openDialog(kFortySeven);
    run.miss(*gate, QString(), kFortySeven);
    // The challenge is 47 again, so this fails for its space and not for its digits.
    run.miss(*gate, QStringLiteral("4 7"), kFortySeven);
    EXPECT_EQ(run.limiter.misses(), 2);
}

TEST(ParentGate, MissesInSeveralDialogsLockTheGateAndTheCountdownRunsFrom30To1) {
    GateRun run;
    auto first = run.openDialog(kFortySeven);
    run.miss(*first, QStringLiteral("1"), kTwentyOne);
    // Closing keeps the miss: with one here, the second miss in the next dialog is the third in
    // all and locks the gate.
    first->close();

    auto second = run.openDialog(kNinetyNine);
    run.miss(*second, QStringLiteral("2"), kTwentyOne);
    EXPECT_FALSE(second->locked());
    run.miss(*second, QStringLiteral("3"), kFortySeven);
    ASSERT_TRUE(second->locked());
    EXPECT_EQ(second->lockMessage(), QStringLiteral("Too many tries. Please wait 30 seconds."));

    run.clock.advance(1s);
    EXPECT_EQ(second->lockMessage(), QStringLiteral("Too many tries. Please wait 29 seconds."));

    // Submitting while locked does nothing, not even with the right number.
    second->setAnswer(QStringLiteral("47"));
    EXPECT_FALSE(second->submit());
    // The locking miss drew its word too, so the challenge is already 47 during the lock, and the
    // next dialog gets the word queued for it.
    EXPECT_EQ(run.random.left(), 0u);

    // A dialog that opens during the lock shows the countdown at once.
    auto third = run.openDialog(kTwentyOne);
    EXPECT_TRUE(third->locked());

    // 29.999 seconds have now passed. The remaining millisecond is rounded up to 1 second, and the
    // lock ends at exactly 30.
    run.clock.advance(28s + 999ms);
    EXPECT_EQ(second->lockMessage(), QStringLiteral("Too many tries. Please wait 1 seconds."));
    run.clock.advance(1ms);
    EXPECT_FALSE(second->locked());
    EXPECT_TRUE(second->lockMessage().isEmpty());
    EXPECT_EQ(second->errorText(), QStringLiteral("That is not right. Please try again."));
    EXPECT_EQ(second->words(), QStringLiteral("forty-seven"));

    // The count started again: two more misses do not lock.
    run.miss(*second, QStringLiteral("5"), kFortySeven);
    run.miss(*second, QStringLiteral("6"), kFortySeven);
    EXPECT_FALSE(second->locked());
}

TEST(ParentGate, ALockedDialogIsRedrawnEverySecond) {
    GateRun run;
    auto gate = run.openDialog(kFortySeven);
    for (int i = 0; i < AdultGateLimiter::maxMisses; ++i) run.miss(*gate, QStringLiteral("1"), 0);
    int redraws = 0;
    // Connected after the misses, so their own signals are not counted. The fixed clock stands
    // still here; the redraws come from a real timer.
    QObject::connect(gate.get(), &ParentGateViewModel::changed, [&] { ++redraws; });
    EXPECT_TRUE(testing::waitUntil([&] { return redraws > 0; }));

    // Once closed, the countdown stops.
    auto* countdown = gate->findChild<QTimer*>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isActive());
    gate->close();
    EXPECT_FALSE(countdown->isActive());
}

TEST(ParentGateDialog, TheFieldKeepsItsVisibleLabelWhileDigitsAreTyped) {
    testing::QmlHarness harness;
    QQuickItem* gate = harness.load("import Snoopwick\nParentGate { width: 1280; height: 800 }");
    ASSERT_NE(gate, nullptr);
    QMetaObject::invokeMethod(gate, "showParentGate", Q_ARG(QVariant, QVariant()));
    QQuickItem* field = nullptr;
    // Typed keys go to the item with the focus, so typing has to wait until the field has it.
    ASSERT_TRUE(testing::waitUntil([&] {
        field = testing::findItem(harness.window().contentItem(), QStringLiteral("gate-input"));
        return field && field->hasActiveFocus();
    }));
    harness.type(QStringLiteral("4"));
    QQuickItem* label =
        testing::findItem(harness.window().contentItem(), QStringLiteral("gate-input-label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->property("text").toString(), QStringLiteral("Number"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("4"));
}

}  // namespace snoopwick
