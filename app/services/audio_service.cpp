/*
 * Speaks texts and plays cue and ambience sounds, with errors inside an engine or player ending in
 * silence. The speech engine and the players are made on first use. Cues share one player and
 * ambience has its own, so a new cue cuts off the last one while ambience goes on. speak goes
 * through readySpeechEngine and forSpeech, the sound methods through playThrough. Turning
 * narration or music off also stops what is running.
 */
#include "services/audio_service.h"

#include "services/sound_source.h"
#include "services/voice_picker.h"
#include "support/text.h"

namespace snoopwick {
namespace {

constexpr const char* kSpeechLanguage = "en-US";
constexpr double kCueVolume = 0.8;
constexpr double kAmbienceVolume = 0.25;

// Sound and speech must never stop the game: every failure ends in silence.
template <class Action>
void swallowErrors(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
    }
}

bool isDash(char32_t c) {
    // The en dash and the em dash; a hyphen is not among them, so "well-known" keeps its form.
    return c == 0x2013 || c == 0x2014;
}

}  // namespace

std::string_view nameOf(Cue cue) {
    switch (cue) {
        case Cue::clueFound:
            return "clueFound";
        case Cue::hint:
            return "hint";
        case Cue::caseComplete:
            return "caseComplete";
    }
    // Only a value outside the enum gets here. With no default case, a compiler can warn about a
    // new cue that has no name.
    return "";
}

AudioService::AudioService(const AssetBundle& assets, SpeechEngineFactory makeSpeechEngine,
                           SoundPlayerFactory makeSoundPlayer)
    : assets_(assets),
      makeSpeechEngine_(std::move(makeSpeechEngine)),
      makeSoundPlayer_(std::move(makeSoundPlayer)) {}

void AudioService::speak(std::string_view text) {
    if (!narration_ || text::trim(text).empty()) return;
    // The listener is told before the engine is fetched, so it hears of the text even when no
    // engine is usable, and it gets the text as written rather than the form for speech.
    if (speechListener_) speechListener_(text);
    SpeechEngine* engine = readySpeechEngine();
    if (!engine) return;
    swallowErrors([&] {
        engine->stop();
        engine->speak(forSpeech(text));
    });
}

void AudioService::prepareSpeech() {
    // Makes the engine ahead of the first speak. With narration off nothing is made, and the first
    // speak after it is turned on does it instead.
    if (narration_) readySpeechEngine();
}

void AudioService::stopSpeaking() {
    if (speechEngine_) swallowErrors([&] { speechEngine_->stop(); });
}

SpeechEngine* AudioService::readySpeechEngine() {
    if (!speechCreationStarted_) {
        // The flag is set before the attempt, so creation is tried once: after a failure, later
        // calls return null without trying again.
        speechCreationStarted_ = true;
        speechUsable_ = createSpeechEngine();
    }
    return speechUsable_ ? speechEngine_.get() : nullptr;
}

bool AudioService::createSpeechEngine() {
    try {
        // Kept at once, so that stopSpeaking() and dispose() reach it even if the rest fails.
        speechEngine_ = makeSpeechEngine_();
        if (!speechEngine_) return false;
        // Without the language or the chosen voice the engine still speaks, with its default voice.
        swallowErrors([&] {
            speechEngine_->setLanguage(kSpeechLanguage);
            if (auto voice = VoicePicker::pick(speechEngine_->voices())) {
                speechEngine_->setVoice(
                    {{"name", (*voice)["name"]}, {"locale", (*voice)["locale"]}});
            }
        });
        // Unlike an error in the guarded block above, one here reaches the outer catch and marks
        // the engine unusable.
        speechEngine_->setRate(speechRate);
        speechEngine_->setPitch(speechPitch);
        return true;
    } catch (...) {
        return false;
    }
}

void AudioService::play(const CasePack& pack, Cue cue) {
    const std::string name(nameOf(cue));
    const CasePack* source = &pack;
    const std::string* path = findIn(pack.globalCues, name);
    // This copy keeps the fallback pack alive while source and path point into it, even if the
    // member is replaced meanwhile.
    const std::shared_ptr<const CasePack> fallback = fallbackPack_;
    if (!path && fallback) {
        // The fallback's path is relative to the fallback pack, so its sound comes from there.
        source = fallback.get();
        path = findIn(fallback->globalCues, name);
    }
    if (path && sounds_)
        playThrough(cuePlayer_, SoundPlayer::ReleaseMode::stop, kCueVolume, *source, *path);
}

void AudioService::playCaseCue(const CasePack& pack, const std::string& caseId) {
    // Unlike play(), this looks in the given pack only, so a case without a cue of its own stays
    // silent.
    const std::string* path = findIn(pack.caseCues, caseId);
    if (!path || !sounds_) return;
    playThrough(cuePlayer_, SoundPlayer::ReleaseMode::stop, kCueVolume, pack, *path);
}

void AudioService::startAmbience(const CasePack& pack) {
    if (!music_) return;
    // The first key that contains "ambience" in any ASCII letter case wins. Without a match,
    // ambience that is already running goes on.
    for (const auto& [key, path] : pack.globalCues) {
        if (text::asciiLower(key).find("ambience") != std::string::npos) {
            playThrough(ambiencePlayer_, SoundPlayer::ReleaseMode::loop, kAmbienceVolume, pack,
                        path);
            return;
        }
    }
}

void AudioService::stopAmbience() {
    if (ambiencePlayer_) swallowErrors([&] { ambiencePlayer_->stop(); });
}

void AudioService::playThrough(std::unique_ptr<SoundPlayer>& player, SoundPlayer::ReleaseMode mode,
                               double volume, const CasePack& pack,
                               const std::string& relativePath) {
    swallowErrors([&] {
        // player refers to the caller's member, so a player made here serves later calls too. The
        // mode counts only at creation, which works because the cue player is passed with stop and
        // the ambience player with loop.
        if (!player) player = makeSoundPlayer_(mode);
        if (!player) return;
        // Stopping comes before the file lookup, so a sound whose file is missing still ends the
        // one before it.
        player->stop();
        if (const auto file = soundFileFor(pack, relativePath, assets_))
            player->play(*file, volume);
    });
}

void AudioService::letGoOfPackFiles() {
    // Both players are stopped but kept, so the next sound needs no new one.
    if (cuePlayer_) swallowErrors([&] { cuePlayer_->stop(); });
    stopAmbience();
}

void AudioService::dispose() {
    // Speech is stopped while its engine is kept; the players are destroyed, and playThrough makes
    // new ones if it is called again.
    stopSpeaking();
    cuePlayer_.reset();
    ambiencePlayer_.reset();
}

void AudioService::setMusic(bool on) {
    music_ = on;
    // Turning music on starts nothing by itself; startAmbience() has to be called again.
    if (!on) stopAmbience();
}

void AudioService::setNarration(bool on) {
    narration_ = on;
    if (!on) stopSpeaking();
}

// Works in three passes: emoji out, dashes to commas, white space collapsed. Collapsing comes last
// because a removed emoji leaves the spaces on both of its sides next to each other.
std::string AudioService::forSpeech(std::string_view text) {
    std::u32string withoutEmoji;
    for (const char32_t c : text::toCodePoints(text)) {
        if (!text::isEmojiPart(c)) withoutEmoji.push_back(c);
    }

    // A dash takes the white space on both sides with it; white space that an earlier dash already
    // replaced is not taken twice.
    std::u32string dashesAsCommas;
    // Marks the end of the last comma and space written for a dash, and stripping stops there. So
    // "a — — b" becomes "a, , b"; without the mark the second dash would take the first one's
    // space and give "a,, b".
    std::size_t replacedUpTo = 0;
    for (std::size_t i = 0; i < withoutEmoji.size(); ++i) {
        if (!isDash(withoutEmoji[i])) {
            dashesAsCommas.push_back(withoutEmoji[i]);
            continue;
        }
        while (dashesAsCommas.size() > replacedUpTo && text::isWhiteSpace(dashesAsCommas.back())) {
            dashesAsCommas.pop_back();
        }
        dashesAsCommas += U", ";
        while (i + 1 < withoutEmoji.size() && text::isWhiteSpace(withoutEmoji[i + 1])) ++i;
        replacedUpTo = dashesAsCommas.size();
    }

    std::u32string collapsed;
    for (const char32_t c : dashesAsCommas) {
        // A run of white space becomes one plain space, whichever characters it was made of.
        if (!text::isWhiteSpace(c)) {
            collapsed.push_back(c);
        } else if (collapsed.empty() || collapsed.back() != U' ') {
            collapsed.push_back(U' ');
        }
    }
    // Trimming removes the space that a final dash leaves: "Wait —" becomes "Wait, " and then
    // "Wait,".
    return text::trim(text::fromCodePoints(collapsed));
}

}  // namespace snoopwick
