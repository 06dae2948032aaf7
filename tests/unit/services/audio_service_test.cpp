/*
 * Checks how AudioService turns requests to speak or play into calls on a speech engine and on two
 * sound players, one for cues and one for looping ambience. The engine and the players are fakes
 * that note each call as a line of text in a journal, and the tests compare those lines and their
 * order exactly. Nothing is made until it is first needed, so a test can set up a journal after
 * the service exists, as long as it does so before the first call that speaks or prepares speech.
 * Settings, failures and missing sounds are judged by which lines are absent as much as by those
 * present.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/std/folder_asset_bundle.h"
#include "services/audio_service.h"
#include "support/fake_sound_player.h"
#include "support/fake_speech_engine.h"
#include "support/paths.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

using testing::FakeSoundPlayer;
using testing::FakeSpeechEngine;
using Calls = std::vector<std::string>;

class AudioServiceTest : public ::testing::Test {
protected:
    // The members are ready before this body runs, so builtIn can be read here. A bundled sound
    // reaches the player only when its file is among the assets, so every sound that builtIn names
    // gets one; the content does not matter to a fake player.
    AudioServiceTest() {
        for (const auto& [name, path] : builtIn.globalCues)
            assetsDir.write(assetKey(path), "sound");
        for (const auto& [caseId, path] : builtIn.caseCues)
            assetsDir.write(assetKey(path), "sound");
    }

    // Static because it initialises a member while the fixture is still being built; it must not
    // lean on other members.
    static CasePack makeBuiltIn() {
        CasePack pack;
        pack.origin = PackOrigin::bundled;
        pack.root = "assets/content/quillmoor";
        pack.globalCues = {{"clueFound", "audio/clue_found.wav"},
                           {"hint", "audio/hint.wav"},
                           {"townAmbience", "audio/town_ambience.ogg"}};
        pack.caseCues = {{"case-1", "audio/cases/case_001.wav"}};
        return pack;
    }

    // No file is written for these sounds, yet the tests expect their paths to reach the player:
    // for an installed pack the service hands over the path without asking the asset bundle.
    CasePack installedPack(OrderedTextMap globalCues, OrderedTextMap caseCues = {}) const {
        CasePack pack;
        pack.origin = PackOrigin::installed;
        pack.root = paths::toUtf8(installedRoot());
        pack.globalCues = std::move(globalCues);
        pack.caseCues = std::move(caseCues);
        return pack;
    }

    std::string assetKey(const std::string& path) const { return builtIn.root + "/" + path; }
    // The file that the player should be given for a built-in sound.
    std::string builtInFile(const std::string& path) const {
        // Journal lines are compared as whole strings, so the path must be spelled just as the
        // service spells it, separators included.
        return paths::toUtf8((assetsDir.path() / assetKey(path)).lexically_normal());
    }
    std::filesystem::path installedRoot() const { return assetsDir.path() / "packs" / "extra"; }
    // The file that the player should be given for an installed pack's sound in audio/.
    std::string installedSound(const std::string& name) const {
        return paths::toUtf8(installedRoot() / "audio" / name);
    }

    // The order of these members matters: the bundle needs the folder's path, and the service
    // needs the bundle and both journals. The service comes last, so it is also destroyed first,
    // while all that it was given still exists.
    testing::TempDir assetsDir;
    FolderAssetBundle assets{assetsDir.path()};
    CasePack builtIn = makeBuiltIn();
    std::shared_ptr<FakeSpeechEngine::Journal> speech =
        std::make_shared<FakeSpeechEngine::Journal>();
    std::shared_ptr<FakeSoundPlayer::Journal> sound = std::make_shared<FakeSoundPlayer::Journal>();
    AudioService service{assets, FakeSpeechEngine::factory(speech),
                         FakeSoundPlayer::factory(sound)};
};

TEST_F(AudioServiceTest, SpeaksCleanedTextWithThePickedVoiceAndCutsOffTheSpeechBefore) {
    // The French voice stands first, so taking the first voice would fail here. The second one
    // fits en-US although its locale is written with an underscore, and only its name and locale
    // are passed on, without the gender.
    speech->voices = {{{"locale", "fr-FR"}, {"name", "Amelie"}},
                      {{"locale", "en_US"}, {"name", "slt"}, {"gender", "female"}}};
    service.speak("Look \U0001F50D here!");
    service.speak("Next");
    EXPECT_EQ(speech->enginesMade, 1);
    // The four set-up calls come once, before the first speech; the second text adds just a stop
    // and a speak. Taking out the picture leaves two blanks side by side, which become one.
    EXPECT_EQ(speech->calls, (Calls{"language en-US", "voice slt en_US", "rate -0.2", "pitch 0",
                                    "stop", "speak Look here!", "stop", "speak Next"}));
    EXPECT_EQ(speech->voiceSet, (VoiceDescription{{"name", "slt"}, {"locale", "en_US"}}));
}

// Text with nothing to say must return before the stop that precedes each speech, or it would cut
// off what is being said.
TEST_F(AudioServiceTest, BlankTextOrNarrationOffLeavesTheCurrentSpeechAlone) {
    service.speak("Hello");
    service.speak(" \t\n ");
    service.speak("");
    EXPECT_EQ(speech->calls.back(), "speak Hello");

    service.setNarration(false);
    EXPECT_EQ(speech->calls.back(), "stop");
    service.speak("Again");
    EXPECT_EQ(speech->calls.back(), "stop");

    service.setNarration(true);
    service.speak("Again");
    EXPECT_EQ(speech->calls.back(), "speak Again");
}

TEST_F(AudioServiceTest, PreparingSpeechMakesTheEngineWithItsVoiceOnceAndSaysNothing) {
    speech->voices = {{{"locale", "en_US"}, {"name", "slt"}}};
    service.prepareSpeech();
    EXPECT_EQ(speech->enginesMade, 1);
    // No stop and no speak here: preparing goes through the same set-up as a first speech and ends
    // there.
    EXPECT_EQ(speech->calls, (Calls{"language en-US", "voice slt en_US", "rate -0.2", "pitch 0"}));

    service.speak("Hello");
    service.prepareSpeech();
    EXPECT_EQ(speech->enginesMade, 1);
    EXPECT_EQ(speech->calls.back(), "speak Hello");
}

TEST_F(AudioServiceTest, SpeakingBeforeSpeechIsPreparedStillSpeaksAtOnce) {
    service.speak("First word");
    service.prepareSpeech();
    EXPECT_EQ(speech->enginesMade, 1);
    EXPECT_EQ(speech->calls.back(), "speak First word");
}

TEST_F(AudioServiceTest, PreparingSpeechWhileNarrationIsOffMakesNothingUntilItIsNeeded) {
    service.setNarration(false);
    service.prepareSpeech();
    EXPECT_EQ(speech->enginesMade, 0);
    service.setNarration(true);
    service.speak("Now");
    EXPECT_EQ(speech->enginesMade, 1);
    EXPECT_EQ(speech->calls.back(), "speak Now");
}

TEST_F(AudioServiceTest, KeepsTheEngineDefaultVoiceWhenNoVoiceCanBePicked) {
    // A failed voice query skips only the voice step; language, rate and pitch are still set and
    // the text is spoken.
    speech->failVoices = true;
    service.speak("Hi");
    EXPECT_EQ(speech->calls, (Calls{"language en-US", "rate -0.2", "pitch 0", "stop", "speak Hi"}));

    auto frenchOnly = std::make_shared<FakeSpeechEngine::Journal>();
    frenchOnly->voices = {{{"locale", "fr-FR"}, {"name", "Amelie"}}};
    AudioService other(assets, FakeSpeechEngine::factory(frenchOnly), {});
    other.speak("Hi");
    EXPECT_EQ(frenchOnly->calls,
              (Calls{"language en-US", "rate -0.2", "pitch 0", "stop", "speak Hi"}));
}

TEST_F(AudioServiceTest, AFailedEngineLeavesSpeechSilentForTheRun) {
    speech->failToMake = true;
    service.speak("One");
    service.speak("Two");
    service.stopSpeaking();
    // The journal counts the attempt even though it failed, so 1 after two texts shows that the
    // second did not try again.
    EXPECT_EQ(speech->enginesMade, 1);

    // The rate is refused after the engine exists: nothing is spoken, but the engine can be
    // stopped.
    auto refusesRate = std::make_shared<FakeSpeechEngine::Journal>();
    refusesRate->failRate = true;
    AudioService other(assets, FakeSpeechEngine::factory(refusesRate), {});
    other.speak("One");
    other.speak("Two");
    other.stopSpeaking();
    EXPECT_EQ(refusesRate->enginesMade, 1);
    // The single stop comes from stopSpeaking. Had either speak got past the set-up, it would have
    // added a stop of its own.
    EXPECT_EQ(refusesRate->calls, (Calls{"language en-US", "stop"}));
}

TEST(AudioServiceForSpeech, CleansTextForTheSpeechEngine) {
    // A long dash turns into a comma and a blank and takes the blanks around it along, so two
    // dashes in a row give "a, , b", while a plain hyphen stays. Joiners and variation selectors
    // go together with their pictures, and a no-break space counts as a blank.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Find the \U0001F50D clue", "Find the clue"},
        {"Sunny \u2600\uFE0F day", "Sunny day"},
        {"family \U0001F468\u200D\U0001F469\u200D\U0001F467 time", "family time"},
        {"Caf\u00E9 \u2713", "Caf\u00E9"},
        {"Case complete \u2B50", "Case complete"},
        {"Wait \u2014 what?", "Wait, what?"},
        {"one\u2013two", "one, two"},
        {"a \u2014 \u2014 b", "a, , b"},
        {"well-known", "well-known"},
        {"  lots \u00A0 of\tspace\n ", "lots of space"},
        {"\u2728", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(AudioService::forSpeech(text), expected) << text;
}

TEST_F(AudioServiceTest, PlaysCuesAtCueVolumeAndTakesMissingOnesFromTheBuiltInPack) {
    service.setFallbackPack(std::make_shared<const CasePack>(builtIn));
    const CasePack extra = installedPack({{"clueFound", "audio/bell.ogg"}});

    service.play(extra, Cue::clueFound);
    service.play(extra, Cue::hint);
    service.play(extra, Cue::caseComplete);  // in neither pack

    // One player serves both cues, each play stopping the cue before it. The cue found in neither
    // pack adds no line at all, not even a stop.
    EXPECT_EQ(sound->playersMade, 1);
    EXPECT_EQ(sound->calls,
              (Calls{"[stop] stop", "[stop] play " + installedSound("bell.ogg") + " 0.8",
                     "[stop] stop", "[stop] play " + builtInFile("audio/hint.wav") + " 0.8"}));
}

TEST_F(AudioServiceTest, CaseCuesAndAmbienceAreNotTakenFromTheBuiltInPack) {
    service.setFallbackPack(std::make_shared<const CasePack>(builtIn));
    const CasePack extra = installedPack({{"hint", "audio/hint.wav"}});
    service.playCaseCue(extra, "case-1");
    service.startAmbience(extra);
    // The sound is looked up before a player is made, so a pack without the cue or the ambience
    // costs nothing.
    EXPECT_EQ(sound->playersMade, 0);

    service.playCaseCue(builtIn, "case-1");
    service.playCaseCue(builtIn, "case-2");
    EXPECT_EQ(
        sound->calls,
        (Calls{"[stop] stop", "[stop] play " + builtInFile("audio/cases/case_001.wav") + " 0.8"}));
}

TEST_F(AudioServiceTest, AmbienceLoopsTheFirstKeyThatContainsAmbienceInAnyCase) {
    // The hint is passed over for lack of the word, and the night sound wins over the day sound
    // because it is listed earlier.
    const CasePack extra = installedPack({{"hint", "audio/hint.wav"},
                                          {"NightAMBIENCE", "audio/night.ogg"},
                                          {"dayAmbience", "audio/day.ogg"}});
    service.startAmbience(extra);
    EXPECT_EQ(sound->calls,
              (Calls{"[loop] stop", "[loop] play " + installedSound("night.ogg") + " 0.25"}));
}

TEST_F(AudioServiceTest, SoundsOffSilencesCuesButNotAmbienceOrSpeech) {
    service.setSounds(false);
    service.play(builtIn, Cue::hint);
    service.playCaseCue(builtIn, "case-1");
    service.startAmbience(builtIn);
    service.speak("Still here");
    EXPECT_EQ(
        sound->calls,
        (Calls{"[loop] stop", "[loop] play " + builtInFile("audio/town_ambience.ogg") + " 0.25"}));
    EXPECT_EQ(speech->calls.back(), "speak Still here");
}

TEST_F(AudioServiceTest, MusicOffStopsTheAmbienceAndOnAgainDoesNotRestartIt) {
    service.startAmbience(builtIn);
    // Drops the lines of the first start, so that the one stop expected below can only come from
    // switching the music off.
    sound->calls.clear();

    service.setMusic(false);
    EXPECT_EQ(sound->calls, (Calls{"[loop] stop"}));
    // A start while music is off is dropped, not remembered: switching music on adds no line, and
    // the ambience plays only after another start.
    service.startAmbience(builtIn);
    service.setMusic(true);
    EXPECT_EQ(sound->calls, (Calls{"[loop] stop"}));

    service.startAmbience(builtIn);
    EXPECT_EQ(sound->calls.back(),
              "[loop] play " + builtInFile("audio/town_ambience.ogg") + " 0.25");
}

TEST_F(AudioServiceTest, LettingGoOfPackFilesStopsBothPlayersAndKeepsThem) {
    service.play(builtIn, Cue::hint);
    service.startAmbience(builtIn);
    sound->calls.clear();

    service.letGoOfPackFiles();
    EXPECT_EQ(sound->calls, (Calls{"[stop] stop", "[loop] stop"}));
    // Still the two players made by the cue and the ambience above: they are stopped but not
    // released, unlike in dispose.
    EXPECT_EQ(sound->playersMade, 2);
}

TEST_F(AudioServiceTest, DisposeStopsSpeakingAndReleasesBothPlayers) {
    service.speak("Hi");
    service.play(builtIn, Cue::hint);
    service.startAmbience(builtIn);
    speech->calls.clear();
    sound->calls.clear();

    service.dispose();
    EXPECT_EQ(speech->calls, (Calls{"stop"}));
    // Here the players are let go without a stop line first, while the speech engine is told to
    // stop.
    EXPECT_EQ(sound->calls, (Calls{"[stop] released", "[loop] released"}));
}

TEST_F(AudioServiceTest, FailuresEndInSilence) {
    sound->failToPlay = true;
    EXPECT_NO_THROW(service.play(builtIn, Cue::hint));
    EXPECT_NO_THROW(service.startAmbience(builtIn));

    // A built-in sound that is not among the assets: the cue before it stops, nothing plays.
    sound->failToPlay = false;
    // Clears what the failing plays noted, so that the next check sees only the cue whose file is
    // missing.
    sound->calls.clear();
    CasePack withoutFile = builtIn;
    withoutFile.globalCues = {{"hint", "audio/not_there.wav"}};
    service.play(withoutFile, Cue::hint);
    EXPECT_EQ(sound->calls, (Calls{"[stop] stop"}));

    // No speech or sound facility at all.
    AudioService silent(assets, {}, {});
    // Empty factories mean there is nothing to make an engine or a player with; each call, dispose
    // included, must then do nothing rather than throw.
    EXPECT_NO_THROW({
        silent.speak("Hello");
        silent.play(builtIn, Cue::hint);
        silent.playCaseCue(builtIn, "case-1");
        silent.startAmbience(builtIn);
        silent.stopAmbience();
        silent.stopSpeaking();
        silent.dispose();
    });
}

}  // namespace
}  // namespace snoopwick
