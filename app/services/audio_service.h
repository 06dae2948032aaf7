#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "domain/models/case_pack.h"
#include "platform/asset_bundle.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"

namespace snoopwick {

// The sound cues that screens ask for by name; a pack's globalCues maps each name to its sound.
enum class Cue { clueFound, hint, caseComplete };

// The cue's name as the packs' audio maps write it: "clueFound", "hint", "caseComplete".
std::string_view nameOf(Cue cue);

// The one place where the game makes sound: it speaks texts, plays cues and a case's own cue, and
// loops a pack's ambience. It never reports an error: a missing sound file, voice or audio device
// ends in silence and the game goes on. Cues and ambience have players of their own and can sound
// together. Call it from the UI thread only.
class AudioService {
public:
    AudioService(const AssetBundle& assets, SpeechEngineFactory makeSpeechEngine,
                 SoundPlayerFactory makeSoundPlayer);
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // Cuts off the current speech and speaks the text as cleaned by forSpeech(); returns once
    // speaking has started. Does nothing while narration is off or when the text is blank (the
    // current speech then goes on). The first request makes the speech engine; if that fails,
    // speech stays silent for the rest of the run.
    void speak(std::string_view text);
    // Makes the speech engine and picks its voice now, if not done yet, so that the first word
    // comes at once when asked for. The game calls it right after its first frame; speaking before
    // then makes the engine on demand. Nothing is made while narration is off. (The sound players
    // are made by the first sound: a media player holds about 10 MiB that the board can do without.)
    void prepareSpeech();
    void stopSpeaking();
    // Told every text that speak() takes to say (not those it refuses), as it was handed in; the
    // automation snapshot keeps them for end-to-end tests. An empty function tells no one.
    void setSpeechListener(std::function<void(std::string_view)> listener) {
        speechListener_ = std::move(listener);
    }

    // Plays the pack's sound for the cue, or the fallback pack's when the pack has none, cutting
    // off the cue before it. Silent while sounds are off.
    void play(const CasePack& pack, Cue cue);
    // Plays the pack's own sound for the case, if it has one (no fallback). Silent while sounds are
    // off.
    void playCaseCue(const CasePack& pack, const std::string& caseId);

    // Loops the pack's ambience: the first globalCues entry, in the pack's order, whose key
    // contains "ambience" in any letter case (no fallback). Does nothing while music is off.
    void startAmbience(const CasePack& pack);
    void stopAmbience();

    // Stops both players, so that they let go of their files: a pack about to be updated or removed
    // may hold the sound that played last, and Windows cannot delete an open file.
    void letGoOfPackFiles();

    // Releases both players and stops speaking; the registry calls it when it is torn down.
    void dispose();

    // Narration is slower than the voice's normal, so that a six-year-old can follow it, at the
    // voice's natural pitch; both on the speech engine's scale, where 0 is normal. With flite's
    // voice this rate reads the built-in briefings at about 130 words a minute (the narration
    // measurement under bench/speech).
    static constexpr double speechRate = -0.2;
    static constexpr double speechPitch = 0.0;

    // The text as the speech engine should get it: emoji, U+FE0F and U+200D removed, every en or em
    // dash with the white space around it replaced by ", ", white space collapsed and trimmed.
    static std::string forSpeech(std::string_view text);

    // The settings' switches, all on at first. Turning music off also stops the ambience (turning
    // it on again does not restart it); turning narration off also stops speaking.
    bool sounds() const { return sounds_; }
    void setSounds(bool on) { sounds_ = on; }
    bool music() const { return music_; }
    void setMusic(bool on);
    bool narration() const { return narration_; }
    void setNarration(bool on);

    // The built-in pack, whose global cues stand in for cues that another pack lacks. The library
    // sets it each time it is built.
    void setFallbackPack(std::shared_ptr<const CasePack> pack) { fallbackPack_ = std::move(pack); }

private:
    // The speech engine, made at the first call; null when making it failed.
    SpeechEngine* readySpeechEngine();
    bool createSpeechEngine();
    void playThrough(std::unique_ptr<SoundPlayer>& player, SoundPlayer::ReleaseMode mode,
                     double volume, const CasePack& pack, const std::string& relativePath);

    const AssetBundle& assets_;
    SpeechEngineFactory makeSpeechEngine_;
    SoundPlayerFactory makeSoundPlayer_;

    std::function<void(std::string_view)> speechListener_;
    std::unique_ptr<SpeechEngine> speechEngine_;
    bool speechCreationStarted_ = false;
    bool speechUsable_ = false;
    std::unique_ptr<SoundPlayer> cuePlayer_;
    std::unique_ptr<SoundPlayer> ambiencePlayer_;

    bool sounds_ = true;
    bool music_ = true;
    bool narration_ = true;
    std::shared_ptr<const CasePack> fallbackPack_;
};

}  // namespace snoopwick
