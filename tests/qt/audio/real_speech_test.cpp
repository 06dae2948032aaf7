#include <gtest/gtest.h>

#include <QTextToSpeech>
#include <QVoice>
#include <memory>
#include <vector>

#include "platform/qt/qt_speech_engine.h"
#include "platform/std/folder_asset_bundle.h"
#include "services/audio_service.h"
#include "services/voice_picker.h"
#include "support/audio_device.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

TEST(RealSpeech, SpeaksWithTheVoiceThePickerChoseFromTheEngineVoices) {
    if (auto problem = testing::useSilentAudioDevice()) GTEST_SKIP() << *problem;
    const FolderAssetBundle noAssets{std::filesystem::temp_directory_path()};
    std::vector<QtSpeechEngine*> engines;
    AudioService service(noAssets,
                         [&] {
                             auto engine = std::make_unique<QtSpeechEngine>();
                             engines.push_back(engine.get());
                             return engine;
                         },
                         {});

    // Short: Qt 6.4's flite plug-in gives up on a text longer than the sink's buffer.
    service.speak("Hello, detective!");
    ASSERT_EQ(engines.size(), 1u);
    const QTextToSpeech& engine = engines[0]->engine();
    std::vector<QTextToSpeech::State> states;
    QObject::connect(&engine, &QTextToSpeech::stateChanged,
                     [&](QTextToSpeech::State state) { states.push_back(state); });

    EXPECT_TRUE(testing::waitUntil(
        [&] { return !states.empty() && states.back() != QTextToSpeech::Speaking; }));
    EXPECT_EQ(states, (std::vector{QTextToSpeech::Speaking, QTextToSpeech::Ready}))
        << engine.errorString().toStdString();

    const auto chosen = VoicePicker::pick(engines[0]->voices());
    ASSERT_TRUE(chosen) << "the engine offers no English voice";
    EXPECT_EQ(engine.voice().name().toStdString(), chosen->at("name"));
    EXPECT_EQ(engine.locale().name(), "en_US");
    EXPECT_DOUBLE_EQ(engine.rate(), 0.46);
    EXPECT_DOUBLE_EQ(engine.pitch(), 1.0);
}

}  // namespace
}  // namespace snoopwick
