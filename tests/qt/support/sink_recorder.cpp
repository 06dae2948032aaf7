/*
 * Records the silent sink through a parec process and finds where sound begins and ends in the
 * recording. Once start has launched parec, its output signal feeds takeOutput, which appends
 * 16-bit mono samples for the measuring methods to scan. These see only what has been taken in, so
 * let events run or call stop before measuring.
 */
#include "support/sink_recorder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace snoopwick::testing {
namespace {

// 1 % of full scale: flite's pauses between words stay below it, its quietest sounds above.
constexpr int kSoundThreshold = 328;

}  // namespace

SinkRecorder::~SinkRecorder() {
    stop();
}

std::optional<std::string> SinkRecorder::start() {
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { takeOutput(); });
    parec_.start("parec", {"--device=silent.monitor", "--format=s16le", "--channels=1",
                           "--rate=" + QString::number(kSampleRate), "--latency-msec=20"});
    if (!parec_.waitForStarted(3000)) {
        return "parec could not be started (" + parec_.errorString().toStdString() +
               "); scripts/install-deps installs pulseaudio-utils";
    }
    // The stream is up once parec sends its first (silent) samples.
    if (!parec_.waitForReadyRead(3000)) {
        return "parec recorded nothing from the silent sink: " +
               parec_.readAllStandardError().trimmed().toStdString();
    }
    takeOutput();
    return std::nullopt;
}

void SinkRecorder::stop() {
    // Lets the destructor follow an explicit stop without doing the work twice.
    if (parec_.state() == QProcess::NotRunning) return;
    parec_.terminate();
    if (!parec_.waitForFinished(3000)) parec_.kill();
    parec_.waitForFinished(1000);
    // Takes in what parec wrote before it ended.
    takeOutput();
}

void SinkRecorder::takeOutput() {
    QByteArray bytes = partialSample_ + parec_.readAllStandardOutput();
    // A read can end in the middle of a sample. Of 7 bytes, 6 become three samples and the last
    // one waits in partialSample_ to lead the next read.
    const qsizetype whole = bytes.size() / 2 * 2;
    const std::size_t first = samples_.size();
    samples_.resize(first + static_cast<std::size_t>(whole / 2));
    std::memcpy(samples_.data() + first, bytes.constData(), static_cast<std::size_t>(whole));
    partialSample_ = bytes.mid(whole);
}

std::optional<std::pair<std::size_t, std::size_t>> SinkRecorder::soundSpan() const {
    const auto loud = [](std::int16_t sample) { return std::abs(int{sample}) > kSoundThreshold; };
    const auto first = std::find_if(samples_.begin(), samples_.end(), loud);
    if (first == samples_.end()) return std::nullopt;
    // The base of a reverse iterator lies one past the element found, so the span is half-open:
    // loud samples from 100 to 199 give {100, 200}.
    const auto last = std::find_if(samples_.rbegin(), samples_.rend(), loud).base();
    return std::pair{static_cast<std::size_t>(first - samples_.begin()),
                     static_cast<std::size_t>(last - samples_.begin())};
}

double SinkRecorder::soundSeconds() const {
    const auto span = soundSpan();
    // Quiet pauses between the first and last loud sample count as sound; a recording without a
    // loud sample gives 0.
    return span ? static_cast<double>(span->second - span->first) / kSampleRate : 0;
}

double SinkRecorder::lastSoundAt() const {
    const auto span = soundSpan();
    // Counted from the start of the recording, whereas soundSeconds counts from the first loud
    // sample.
    return span ? static_cast<double>(span->second) / kSampleRate : 0;
}

double SinkRecorder::recordedSeconds() const {
    return static_cast<double>(samples_.size()) / kSampleRate;
}

}  // namespace snoopwick::testing
