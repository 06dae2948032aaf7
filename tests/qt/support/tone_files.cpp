/*
 * Makes small sound files for tests: a 440 Hz wav written field by field, an mp3 of silent frames,
 * and an ogg that the sox program converts from a wav. The wav and mp3 writers create missing
 * parent folders, but the ogg encoder does not, so the folder of its target must exist before the
 * call.
 */
#include "support/tone_files.h"

#include <QProcess>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

namespace snoopwick::testing {
namespace {

// The lowest byte goes first whatever the host's own order: 22050 is 0x5622 and becomes 22 56 00
// 00 in four bytes.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

QString nativePath(const std::filesystem::path& path) {
    // Going through UTF-16 keeps names outside ASCII intact on Windows, where a narrow path string
    // depends on the local code page.
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

void writeToneWav(const std::filesystem::path& file, double seconds) {
    constexpr std::uint32_t sampleRate = 22050;
    // The cast drops any part of a frame. Half a second gives 11025 frames, and so 22050 bytes of
    // data at two bytes each.
    const auto frames = static_cast<std::uint32_t>(seconds * sampleRate);
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        samples[i] = static_cast<std::int16_t>(
            8000 * std::sin(2 * std::numbers::pi * 440.0 * i / sampleRate));
    }
    const std::uint32_t dataBytes = frames * 2;

    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 4 bytes for WAVE, 24 for the format chunk
    // with its header and 8 for the data chunk's header make 36, and the samples come on top.
    putLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4);  // size of the format chunk
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, 1, 2);   // mono
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * 2, 4);  // bytes per second
    putLittleEndian(out, 2, 2);               // bytes per frame
    putLittleEndian(out, 16, 2);              // bits per sample
    out.write("data", 4);
    putLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
}

void writeSilentMp3(const std::filesystem::path& file, double seconds) {
    // 128 kbit/s, 44.1 kHz, joint stereo, no CRC: 1152 samples in 417 bytes per frame; the header
    // and 32 bytes of side information, then nothing but zeros.
    constexpr unsigned char header[] = {0xFF, 0xFB, 0x90, 0x64};
    constexpr std::size_t frameBytes = 417;
    // Rounded up so that the file is not shorter than asked: one second needs 38.28 frames, so 39
    // are written, 16263 bytes in all.
    const auto frames = static_cast<int>(std::ceil(seconds * 44100 / 1152));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    std::vector<char> frame(frameBytes, '\0');
    std::copy(std::begin(header), std::end(header), frame.begin());
    for (int i = 0; i < frames; ++i)
        out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
}

std::optional<std::string> encodeOggWithSox(const std::filesystem::path& wav,
                                            const std::filesystem::path& ogg) {
    QProcess sox;
    sox.setProcessChannelMode(QProcess::MergedChannels);
    sox.start("sox", {nativePath(wav), nativePath(ogg)});
    if (!sox.waitForStarted(3000)) return "sox is not installed; scripts/install-deps installs it";
    // A run over ten seconds and a non-zero exit code both count as failure, and the merged
    // channels put sox's own complaint into the reason.
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0)
        return "sox could not write an ogg file: " + sox.readAll().trimmed().toStdString();
    return std::nullopt;
}

}  // namespace snoopwick::testing
