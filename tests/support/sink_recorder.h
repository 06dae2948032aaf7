#pragma once

#include <QProcess>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace snoopwick::testing {

// Records what plays into the silent sink of useSilentAudioDevice(), through PulseAudio's parec
// on the sink's monitor, as 16-bit mono samples at 16 kHz.
class SinkRecorder {
public:
    static constexpr int kSampleRate = 16000;

    ~SinkRecorder();

    // Starts recording; gives the reason when it cannot.
    std::optional<std::string> start();
    // Stops recording; what was recorded stays.
    void stop();

    // Seconds from the first to the last sound in the recording (anything louder than a whisper
    // counts as sound), or 0 when it is silent.
    double soundSeconds() const;

private:
    void takeOutput();

    QProcess parec_;
    std::vector<std::int16_t> samples_;
    QByteArray partialSample_;
};

}  // namespace snoopwick::testing
