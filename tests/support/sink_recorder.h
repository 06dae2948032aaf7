#pragma once

#include <QProcess>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
    // When the last sound ended, in seconds from the start of the recording (0 when silent), and
    // how long the recording is so far.
    double lastSoundAt() const;
    double recordedSeconds() const;

private:
    void takeOutput();
    // The first and the last loud sample, or none when all is silent.
    std::optional<std::pair<std::size_t, std::size_t>> soundSpan() const;

    QProcess parec_;
    std::vector<std::int16_t> samples_;
    QByteArray partialSample_;
};

}  // namespace snoopwick::testing
