/*
 * Follows a player from the welcome screen to the board, with both view models over one registry
 * and its preferences. Starting stores the nickname first, then the onboarded flag, and then the
 * gate switches over; a failed write stops the sequence with the welcome screen still up. The last
 * test checks on its own how a nickname is capitalised while it is typed.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/root_gate_view_model.h"
#include "screens/welcome_view_model.h"
#include "support/test_registry.h"

namespace snoopwick {

namespace {

// The root flow and the welcome screen over one registry, as the game wires them.
struct RootFlow {
    // Declared before the view models that use it, so it is built first and destroyed last.
    testing::TestRegistry services;
    RootGateViewModel gate;
    WelcomeViewModel welcome;

    RootFlow() {
        gate.useRegistry(*services.registry);
        welcome.useRegistry(*services.registry);
        welcome.setRootGate(&gate);
    }

    bool onboardedStored() const { return services.preferences.getBool("onboarded") == true; }
    // Reads the raw stored text, so a test sees what was written and not merely what the registry
    // holds in memory.
    std::optional<std::string> storedProgress() const {
        return services.preferences.getString("progress_v1");
    }
};

}  // namespace

TEST(RootFlow, ReadsTheOnboardedFlagOnceAndShowsTheBoardWhenSet) {
    RootFlow flow;
    // The gate was given its registry before this line, yet it sees the flag: it is read at the
    // first call of onboarded(), not at wiring.
    flow.services.preferences.setBool("onboarded", true);
    EXPECT_TRUE(flow.gate.onboarded());
    flow.services.preferences.setBool("onboarded", false);  // not read again
    EXPECT_TRUE(flow.gate.onboarded());
}

TEST(RootFlow, StartStoresTheNicknameThenReplacesWelcomeByTheBoard) {
    RootFlow flow;
    ASSERT_FALSE(flow.gate.onboarded());
    int changes = 0;
    QObject::connect(&flow.gate, &RootGateViewModel::onboardedChanged, [&] { ++changes; });

    EXPECT_TRUE(flow.welcome.start(QStringLiteral(" Sam Lee! ")));

    // The outer spaces and the exclamation mark are dropped, while the space between the words
    // stays.
    EXPECT_EQ(flow.services.registry->progress().value().nickname, "Sam Lee");
    EXPECT_NE(flow.storedProgress().value_or("").find("Sam Lee"), std::string::npos);
    EXPECT_TRUE(flow.onboardedStored());
    EXPECT_TRUE(flow.gate.onboarded());
    EXPECT_EQ(changes, 1);
}

TEST(RootFlow, EmptyOrBlankNicknamesAreNotStoredButStillStart) {
    // A tab and a non-breaking space count as blank too. Each nickname gets a fresh flow, so
    // nothing stored by one case can show up in the next.
    for (const QString& nickname : {QString(), QStringLiteral("   "), QStringLiteral("\t \u00a0")}) {
        RootFlow flow;
        EXPECT_TRUE(flow.welcome.start(nickname));
        EXPECT_FALSE(flow.storedProgress()) << nickname.toStdString();
        EXPECT_TRUE(flow.gate.onboarded());
    }
}

TEST(RootFlow, AFailedWriteKeepsTheWelcomeScreenAndCanBeTriedAgain) {
    RootFlow flow;
    flow.services.preferences.failingKeys = {"progress_v1"};
    EXPECT_FALSE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_FALSE(flow.onboardedStored()) << "the flag comes after the nickname";
    EXPECT_FALSE(flow.gate.onboarded());

    // Now the nickname can be written but the flag cannot, and the gate must still stay shut.
    flow.services.preferences.failingKeys = {"onboarded"};
    EXPECT_FALSE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_FALSE(flow.gate.onboarded());

    flow.services.preferences.failingKeys.clear();
    EXPECT_TRUE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_TRUE(flow.gate.onboarded());
}

TEST(RootFlow, PressingStartTwiceRepeatsTheSameSteps) {
    RootFlow flow;
    EXPECT_TRUE(flow.welcome.start(QStringLiteral("Sam")));
    // The gate is already onboarded by now; starting again still succeeds and leaves the same
    // nickname.
    EXPECT_TRUE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_EQ(flow.services.registry->progress().value().nickname, "Sam");
    EXPECT_TRUE(flow.gate.onboarded());
}

TEST(WelcomeScreen, CapitalisesEveryWordAsTypedWithoutChangingTheLength) {
    // Needs no registry: capitalising works on the text alone.
    WelcomeViewModel welcome;
    const std::vector<std::pair<QString, QString>> cases = {
        {"sam", "Sam"},
        {"sam lee", "Sam Lee"},
        {"  ada", "  Ada"},
        {"o'neil mcKay", "O'neil McKay"},
        {"élodie ßeta", "Élodie ßeta"},  // ß has no one-letter capital: kept
        {"7 dwarfs", "7 Dwarfs"},
        {"", ""},
    };
    // A word begins at the start or after a space, so the n in "o'neil" stays small, and capitals
    // inside a word are kept. Equal length keeps a position in the typed text valid in the shown
    // one: "élodie ßeta" has 11 characters, and writing SS for ß would make 12.
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(welcome.nicknameAsTyped(typed), shown) << typed.toStdString();
        EXPECT_EQ(welcome.nicknameAsTyped(typed).size(), typed.size());
    }
}

}  // namespace snoopwick
