#include "platform/qt/flite_speech_engine.h"

#include <QAudioFormat>
#include <QMediaDevices>
#include <QTimer>
#include <QtConcurrent>
#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>

#include <flite/flite.h>
extern "C" {
#include <flite/cst_cg.h>

cst_voice* register_cmu_us_slt(const char* voxdir);
void unregister_cmu_us_slt(cst_voice* voice);
cst_voice* register_cmu_us_rms(const char* voxdir);
void unregister_cmu_us_rms(cst_voice* voice);
cst_voice* register_cmu_us_kal16(const char* voxdir);
void unregister_cmu_us_kal16(cst_voice* voice);
cst_voice* register_cmu_us_kal(const char* voxdir);
void unregister_cmu_us_kal(cst_voice* voice);
cst_voice* register_cmu_us_awb(const char* voxdir);
void unregister_cmu_us_awb(cst_voice* voice);
}

namespace snoopwick {
namespace {

constexpr const char* kLocale = "en_US";
// How soon samples that the audio server did not take are offered again.
constexpr std::chrono::milliseconds kWriteRetry{20};

struct VoiceLibrary {
    const char* name;
    cst_voice* (*registerVoice)(const char*);
    void (*unregister)(cst_voice*);
};

// In the order in which Qt's flite plug-in lists them, so that the voice picker's choice among
// equals stays the same.
constexpr VoiceLibrary kVoiceLibraries[] = {
    {"slt", register_cmu_us_slt, unregister_cmu_us_slt},
    {"rms", register_cmu_us_rms, unregister_cmu_us_rms},
    {"kal16", register_cmu_us_kal16, unregister_cmu_us_kal16},
    {"kal", register_cmu_us_kal, unregister_cmu_us_kal},
    {"awb", register_cmu_us_awb, unregister_cmu_us_awb},
};

double onOurScale(double value) {
    return std::clamp(value, -1.0, 1.0);
}

// How much longer than its own a voice speaks at a rate: the multipliers of Speech Dispatcher, which
// Qt's flite plug-in uses too (rate -1 is three times as long, rate 1 about half as long).
float stretchFor(double rate) {
    return static_cast<float>(rate < 0 ? 1 - 2 * rate : 1 - rate * (100.0 / 175.0));
}

constexpr const char* kF0Target = "int_f0_target_mean";

// The voice's own mean pitch: a clustergen voice (slt, rms, awb) keeps it in its model, a diphone
// voice (kal) in its features.
float ownF0Mean(const cst_voice* voice) {
    if (const cst_val* model = feat_val(voice->features, "cg_db"))
        return val_cg_db(model)->f0_mean;
    return get_param_float(voice->features, kF0Target, 100);
}

}  // namespace

FliteSpeechEngine::FliteSpeechEngine()
    : sentences_([this](const std::string& piece) { say(piece); }) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { flite_init(); });
    for (const VoiceLibrary& library : kVoiceLibraries) {
        if (cst_voice* voice = library.registerVoice(nullptr)) {
            std::optional<float> ownF0Target;
            if (feat_present(voice->features, kF0Target))
                ownF0Target = get_param_float(voice->features, kF0Target, 0);
            voices_.push_back({library.name, voice, library.unregister,
                               get_param_float(voice->features, "duration_stretch", 1),
                               ownF0Mean(voice), ownF0Target});
        }
    }
    if (voices_.empty()) throw SpeechEngineError("flite has no voice");
    synthesis_.setMaxThreadCount(1);
    sentenceEnd_.setSingleShot(true);
    QObject::connect(&sentenceEnd_, &QTimer::timeout, &replies_, [this] { sentences_.pieceDone(); });
}

FliteSpeechEngine::~FliteSpeechEngine() {
    silence();
    // A synthesis that runs still uses its voice.
    synthesis_.waitForDone();
    for (const Voice& voice : voices_) voice.unregister(voice.voice);
}

void FliteSpeechEngine::setLanguage(const std::string&) {}

std::vector<VoiceDescription> FliteSpeechEngine::voices() const {
    std::vector<VoiceDescription> descriptions;
    for (const Voice& voice : voices_) descriptions.push_back({{"name", voice.name}, {"locale", kLocale}});
    return descriptions;
}

void FliteSpeechEngine::setVoice(const VoiceDescription& voice) {
    const auto name = voice.find("name");
    const auto locale = voice.find("locale");
    if (name == voice.end() || locale == voice.end()) throw SpeechEngineError("No voice was named");
    const auto found = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& candidate) {
        return candidate.name == name->second && locale->second == kLocale;
    });
    if (found == voices_.end())
        throw SpeechEngineError("flite has no voice named " + name->second);
    voice_ = static_cast<std::size_t>(found - voices_.begin());
}

void FliteSpeechEngine::setRate(double rate) {
    rate_ = onOurScale(rate);
}

void FliteSpeechEngine::setPitch(double pitch) {
    pitch_ = onOurScale(pitch);
}

void FliteSpeechEngine::speak(const std::string& text) {
    sentences_.speak(text);
}

void FliteSpeechEngine::stop() {
    sentences_.stop();
}

FliteSpeechEngine::Wave FliteSpeechEngine::synthesise(const Voice& voice, const Request& request) {
    const double rate = request.rate;
    const double pitch = request.pitch;
    cst_features* features = voice.voice->features;
    feat_set_float(features, "duration_stretch", voice.durationStretch * stretchFor(rate));
    // At pitch 0 the voice keeps its own melody; otherwise its mean moves by up to half of itself.
    if (pitch != 0)
        feat_set_float(features, kF0Target, voice.f0Mean * static_cast<float>(1 + pitch / 2));
    else if (voice.ownF0Target)
        feat_set_float(features, kF0Target, *voice.ownF0Target);
    else
        feat_remove(features, kF0Target);

    Wave wave;
    if (cst_wave* synthesised = flite_text_to_wave(request.text.c_str(), voice.voice)) {
        // flite gives mono voices; a sample is one 16-bit value.
        wave.samples = QByteArray(reinterpret_cast<const char*>(synthesised->samples),
                                  static_cast<qsizetype>(synthesised->num_samples) * 2);
        wave.sampleRate = synthesised->sample_rate;
        delete_wave(synthesised);
    }
    return wave;
}

void FliteSpeechEngine::say(const std::string& piece) {
    const std::uint64_t number = ++pieceNumber_;
    if (piece.empty()) {
        silence();
        sentences_.pieceStarted();
        sentences_.pieceDone();
        return;
    }
    // The sentence before goes on sounding while this one is synthesised, if it was not already.
    waveFor({piece, voice_, rate_, pitch_}).then(&replies_, [this, number](const Wave& wave) {
        if (number != pieceNumber_) return;
        if (wave.samples.isEmpty()) {
            sentences_.pieceFailed();
            return;
        }
        play(wave);
    });
    // The next sentence is synthesised while this one sounds, so that no pause grows between them.
    if (const std::string next = sentences_.nextPiece(); !next.empty()) {
        const Request request{next, voice_, rate_, pitch_};
        prepared_.emplace(request, QtConcurrent::run(&synthesis_, &FliteSpeechEngine::synthesise,
                                                     voices_.at(voice_), request));
    }
}

QFuture<FliteSpeechEngine::Wave> FliteSpeechEngine::waveFor(const Request& request) {
    if (prepared_ && prepared_->first == request) {
        QFuture<Wave> wave = prepared_->second;
        prepared_.reset();
        return wave;
    }
    prepared_.reset();
    return QtConcurrent::run(&synthesis_, &FliteSpeechEngine::synthesise, voices_.at(voice_),
                             request);
}

void FliteSpeechEngine::play(const Wave& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The sentence before may still sound from what the audio server holds: its sink goes on until
    // this one replaces it. A new sink for every sentence, because Qt 6.4's PulseAudio sink,
    // started again, can stall halfway through the new sound.
    releaseSink(fading_);
    fading_ = std::move(sink_);
    if (fading_) QObject::disconnect(fading_.get(), nullptr, &replies_, nullptr);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &replies_,
                     [this](QAudio::State state) { sinkStateChanged(state); });
    // The sentence before is over for the queue once this one is handed over; its timer must not
    // keep this one's start from being reported.
    sentenceEnd_.stop();
    startReported_ = false;
    sentenceLength_ = std::chrono::milliseconds(
        static_cast<long long>(format.durationForBytes(static_cast<qint32>(wave.samples.size())) / 1000));
    // The whole sentence goes to the audio server at once, so that a busy machine cannot starve
    // it halfway; what the server does not take yet is offered again shortly.
    unwritten_ = wave.samples;
    output_ = sink_->start();
    if (!output_ || sink_->error() != QAudio::NoError) {
        sentences_.pieceFailed();
        return;
    }
    writeSamples();
}

void FliteSpeechEngine::writeSamples() {
    while (output_ && !unwritten_.isEmpty()) {
        const qint64 written = output_->write(unwritten_);
        if (written <= 0) {
            QTimer::singleShot(kWriteRetry, &replies_, [this] { writeSamples(); });
            return;
        }
        unwritten_.remove(0, written);
    }
}

void FliteSpeechEngine::releaseSink(std::unique_ptr<QAudioSink>& sink) {
    if (!sink) return;
    // What it reports while it goes is no longer news.
    QObject::disconnect(sink.get(), nullptr, &replies_, nullptr);
    sink.reset();
}

void FliteSpeechEngine::silence() {
    sentenceEnd_.stop();
    unwritten_.clear();
    output_ = nullptr;
    releaseSink(sink_);
    releaseSink(fading_);
}

void FliteSpeechEngine::sinkStateChanged(QAudio::State state) {
    switch (state) {
        case QAudio::ActiveState:
            // The sentence is done once it has sounded for its length; the sink's own report of its
            // end comes as late as the audio server's latency, which a virtual sink makes seconds.
            // A sink that starts again after running short is still on the same sentence.
            if (!startReported_) {
                startReported_ = true;
                sentenceEnd_.start(sentenceLength_);
                sentences_.pieceStarted();
            }
            break;
        case QAudio::StoppedState:
            if (sink_->error() != QAudio::NoError) {
                silence();
                sentences_.pieceFailed();
            }
            break;
        case QAudio::IdleState:
        case QAudio::SuspendedState:
            break;
    }
}

}  // namespace snoopwick
