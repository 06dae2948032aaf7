/*
 * Speaks through a registry's audio service with a fake speech engine behind it and reads back
 * what a SpokenRecord kept. The snapshot variable is set only around useRegistry: the record goes
 * on keeping texts after it is cleared, so it counts at the moment of connecting.
 */
#include <gtest/gtest.h>

#include "app/spoken_record.h"
#include "engine/automation_snapshot.h"
#include "support/fake_speech_engine.h"
#include "support/test_registry.h"

namespace snoopwick {

namespace {

struct Speaking {
    std::shared_ptr<testing::FakeSpeechEngine::Journal> speech =
        std::make_shared<testing::FakeSpeechEngine::Journal>();
    // Uses speech, which therefore has to be declared before it.
    testing::TestRegistry world{{.speechEngines = testing::FakeSpeechEngine::factory(speech)}};

    AudioService& audio() { return world.registry->audioService(); }
};

// A record without the key gives an empty list, not an error.
QStringList spokenIn(const SpokenRecord& record) {
    return record.automationRecord().value(QStringLiteral("spoken")).toStringList();
}

}  // namespace

TEST(SpokenRecord, KeepsTheLastTextsHandedToTheSpeechServiceAsItGotThemWhileTheSnapshotIsOn) {
    Speaking speaking;
    qputenv(engine::AutomationSnapshot::kVariable, "/dev/null");
    SpokenRecord record;
    record.useRegistry(*speaking.world.registry);
    qunsetenv(engine::AutomationSnapshot::kVariable);

    speaking.audio().speak("Tap the 🔍 spots — quickly!");
    speaking.audio().speak("   ");  // refused: nothing is said
    EXPECT_EQ(spokenIn(record), QStringList{"Tap the 🔍 spots — quickly!"});

    // Exactly as many texts as fit, so the earlier one is pushed out and "1" is the oldest left.
    for (int i = 1; i <= SpokenRecord::kMaxTexts; ++i) speaking.audio().speak(std::to_string(i));
    const QStringList kept = spokenIn(record);
    ASSERT_EQ(kept.size(), SpokenRecord::kMaxTexts);
    EXPECT_EQ(kept.front(), "1");
    EXPECT_EQ(kept.back(), QString::number(SpokenRecord::kMaxTexts));

    GameSettings settings = speaking.world.registry->settings().value();
    settings.narration = false;
    speaking.world.registry->settings().update(settings);
    speaking.audio().speak("Not said.");
    // With narration off the text is refused, so the newest entry is still the last number.
    EXPECT_EQ(spokenIn(record).back(), QString::number(SpokenRecord::kMaxTexts));
}

TEST(SpokenRecord, KeepsNothingWhileTheSnapshotIsOff) {
    Speaking speaking;
    SpokenRecord record;
    record.useRegistry(*speaking.world.registry);
    speaking.audio().speak("Hello.");
    EXPECT_TRUE(record.automationRecord().isEmpty());
    // The text still reached the engine; only the record stayed empty.
    EXPECT_EQ(speaking.speech->calls.back(), "speak Hello.");
}

}  // namespace snoopwick
