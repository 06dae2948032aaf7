#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/root_gate_view_model.h"
#include "platform/preference_store.h"
#include "screens/welcome_view_model.h"

namespace snoopwick {

namespace {

// The stored progress as the root flow and the welcome screen see it; writes can be made to fail.
struct StoredProgress {
    bool onboarded = false;
    std::vector<std::string> nicknames;
    int flagReads = 0;
    bool failNickname = false;
    bool failFlag = false;

    RootGateViewModel::OnboardedFlag flag() {
        return {[this] {
                    ++flagReads;
                    return onboarded;
                },
                [this] {
                    if (failFlag) throw PreferenceWriteError("disk full");
                    onboarded = true;
                }};
    }
    WelcomeViewModel::NicknameSetter nicknameSetter() {
        return [this](const std::string& nickname) {
            if (failNickname) throw PreferenceWriteError("disk full");
            nicknames.push_back(nickname);
        };
    }
};

struct RootFlow {
    StoredProgress stored;
    RootGateViewModel gate;
    WelcomeViewModel welcome;

    RootFlow() {
        gate.setFlag(stored.flag());
        welcome.setNicknameSetter(stored.nicknameSetter());
        welcome.setRootGate(&gate);
    }
};

}  // namespace

TEST(RootFlow, ReadsTheOnboardedFlagOnceAndShowsTheBoardWhenSet) {
    RootFlow flow;
    flow.stored.onboarded = true;
    EXPECT_TRUE(flow.gate.onboarded());
    flow.stored.onboarded = false;  // a later change in the store is not read again
    EXPECT_TRUE(flow.gate.onboarded());
    EXPECT_EQ(flow.stored.flagReads, 1);
}

TEST(RootFlow, StartStoresTheNicknameAsTypedThenReplacesWelcomeByTheBoard) {
    RootFlow flow;
    ASSERT_FALSE(flow.gate.onboarded());
    int changes = 0;
    QObject::connect(&flow.gate, &RootGateViewModel::onboardedChanged, [&] { ++changes; });

    EXPECT_TRUE(flow.welcome.start(QStringLiteral(" Sam Lee! ")));

    EXPECT_EQ(flow.stored.nicknames, std::vector<std::string>{" Sam Lee! "});
    EXPECT_TRUE(flow.stored.onboarded);
    EXPECT_TRUE(flow.gate.onboarded());
    EXPECT_EQ(changes, 1);
}

TEST(RootFlow, EmptyOrBlankNicknamesAreNotStoredButStillStart) {
    for (const QString& nickname : {QString(), QStringLiteral("   "), QStringLiteral("\t \u00a0")}) {
        RootFlow flow;
        EXPECT_TRUE(flow.welcome.start(nickname));
        EXPECT_TRUE(flow.stored.nicknames.empty()) << nickname.toStdString();
        EXPECT_TRUE(flow.gate.onboarded());
    }
}

TEST(RootFlow, AFailedWriteKeepsTheWelcomeScreenAndCanBeTriedAgain) {
    RootFlow flow;
    flow.stored.failNickname = true;
    EXPECT_FALSE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_FALSE(flow.stored.onboarded) << "the flag comes after the nickname";
    EXPECT_FALSE(flow.gate.onboarded());

    flow.stored.failNickname = false;
    flow.stored.failFlag = true;
    EXPECT_FALSE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_FALSE(flow.gate.onboarded());

    flow.stored.failFlag = false;
    EXPECT_TRUE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_TRUE(flow.gate.onboarded());
}

TEST(RootFlow, PressingStartTwiceRepeatsTheSameSteps) {
    RootFlow flow;
    EXPECT_TRUE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_TRUE(flow.welcome.start(QStringLiteral("Sam")));
    EXPECT_EQ(flow.stored.nicknames.size(), 2u);
    EXPECT_TRUE(flow.gate.onboarded());
}

TEST(WelcomeScreen, CapitalisesEveryWordAsTypedWithoutChangingTheLength) {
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
    for (const auto& [typed, shown] : cases) {
        EXPECT_EQ(welcome.nicknameAsTyped(typed), shown) << typed.toStdString();
        EXPECT_EQ(welcome.nicknameAsTyped(typed).size(), typed.size());
    }
}

}  // namespace snoopwick
