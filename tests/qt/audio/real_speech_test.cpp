#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "data/content_repository.h"
#include "platform/qt/flite_speech_engine.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "services/audio_service.h"
#include "services/voice_picker.h"
#include "support/audio_device.h"
#include "support/qt_wait.h"
#include "support/sink_recorder.h"

namespace snoopwick {
namespace {

// The audio service with the real speech engine and voice, speaking into the silent sink.
class RealSpeech : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto problem = testing::useSilentAudioDevice()) GTEST_SKIP() << *problem;
    }

    const FliteSpeechEngine& engine() const { return *engines.at(0); }
    bool speaking() const { return engine().sentences().busy(); }

    const FolderAssetBundle noAssets{std::filesystem::temp_directory_path()};
    std::vector<FliteSpeechEngine*> engines;
    AudioService service{noAssets,
                         [this] {
                             auto engine = std::make_unique<FliteSpeechEngine>();
                             engines.push_back(engine.get());
                             return engine;
                         },
                         {}};
};

std::size_t wordCount(const std::string& text) {
    std::istringstream words(text);
    return static_cast<std::size_t>(std::distance(std::istream_iterator<std::string>(words),
                                                  std::istream_iterator<std::string>()));
}

// The built-in briefing with the most words, as the briefing screen reads it: "{title}.
// {briefing}". Read from the pack at run time, since its stories are rewritten now and then.
std::string longestBuiltInBriefing() {
    const FolderAssetBundle assets{SNOOPWICK_SOURCE_DIR};
    const LocalFileSystem files;
    std::string longest;
    for (const MysteryCase& mysteryCase : ContentRepository(assets, files).loadBundled().cases) {
        std::string spoken = mysteryCase.title + ". " + mysteryCase.briefing;
        if (wordCount(spoken) > wordCount(longest)) longest = std::move(spoken);
    }
    return longest;
}

TEST_F(RealSpeech, SpeaksWithTheVoiceThePickerChose) {
    service.speak("Hello, detective!");
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_TRUE(testing::waitUntil([&] { return !speaking(); }));
    EXPECT_EQ(engine().sentences().piecesSaid(), 1u);

    const auto chosen = VoicePicker::pick(engines[0]->voices());
    ASSERT_TRUE(chosen) << "flite offers no English voice";
    EXPECT_EQ(engine().voiceName(), chosen->at("name"));
}

TEST_F(RealSpeech, TheLongestBuiltInBriefingIsHeardToItsLastSentence) {
    const std::string briefing = longestBuiltInBriefing();
    testing::SinkRecorder recorder;
    if (auto problem = recorder.start()) GTEST_SKIP() << *problem;

    service.speak(briefing);
    ASSERT_EQ(engines.size(), 1u);
    const std::size_t sentences = splitIntoSentences(AudioService::forSpeech(briefing)).size();
    ASSERT_GT(sentences, 2u) << briefing;
    // A minute and a half is far more than the briefing takes at any pace a child can follow.
    EXPECT_TRUE(testing::waitUntil([&] { return !speaking(); }, std::chrono::seconds(90)));
    recorder.stop();

    EXPECT_EQ(engine().sentences().piecesSaid(), sentences);
    // Read at 130 words a minute, the briefing takes this long; a recording much shorter than that
    // lost sentences (or is too fast for a child).
    const double expectedSeconds = static_cast<double>(wordCount(briefing)) * 60.0 / 130.0;
    EXPECT_GE(recorder.soundSeconds(), 0.8 * expectedSeconds) << briefing;
}

TEST_F(RealSpeech, AStopSilencesAtOnceAndANewTextCutsOffTheOneBefore) {
    testing::SinkRecorder recorder;
    if (auto problem = recorder.start()) GTEST_SKIP() << *problem;
    const std::string longText =
        "This is the first sentence of a long text. It has a second sentence. And a third one too.";
    service.speak(longText);
    ASSERT_EQ(engines.size(), 1u);

    // Stopped while its first sentence sounds, the text falls silent and says nothing more.
    ASSERT_TRUE(testing::waitUntil([&] { return recorder.soundSeconds() > 0.5; }));
    service.stopSpeaking();
    const double stoppedAt = recorder.recordedSeconds();
    EXPECT_TRUE(testing::waitUntil([&] { return !speaking(); }));
    ASSERT_TRUE(testing::waitUntil([&] { return recorder.recordedSeconds() > stoppedAt + 3; }));
    EXPECT_LT(recorder.lastSoundAt(), stoppedAt + 0.3);
    EXPECT_EQ(engine().sentences().piecesSaid(), 1u);

    // A new text while the first sentence of the one before is still being synthesised.
    service.speak(longText);
    service.speak("Now something else is said.");
    EXPECT_TRUE(testing::waitUntil([&] { return !speaking(); }));
    EXPECT_EQ(engine().sentences().piecesSaid(), 3u);
}

}  // namespace
}  // namespace snoopwick
