/*
 * Converts between system clock moments, zoneless local times and ISO 8601 text. Parsing moves one
 * shared position through the text, and the two helpers advance it only on success, so an optional
 * or alternative part can be tried without losing the place. Both text directions work to the
 * microsecond.
 */
#include "support/local_time.h"

#include <ctime>

#include "support/text.h"

namespace snoopwick {
namespace {

using namespace std::chrono;

// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> readDigits(std::string_view text, std::size_t& pos, std::size_t count) {
    // The position moves only after all digits have passed, so a failure leaves it where it was.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

bool skip(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

LocalTime localNow() { return toLocalTime(system_clock::now()); }

LocalTime toLocalTime(system_clock::time_point moment) {
    const std::time_t whole = system_clock::to_time_t(moment);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &whole);
#else
    localtime_r(&whole, &local);
#endif
    const auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    // Measured from the very second that was converted, so the sum below stays right even where
    // this difference is negative.
    const auto fraction = duration_cast<microseconds>(moment - system_clock::from_time_t(whole));
    return LocalTime{day.time_since_epoch()} + hours{local.tm_hour} + minutes{local.tm_min} +
           seconds{local.tm_sec} + fraction;
}

std::string toIso8601(LocalTime time) {
    // Rounds down rather than towards zero, which keeps the time of day from going negative for
    // dates before 1970.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    const auto micros = clock.subseconds().count();
    std::string out = text::zeroPadded(static_cast<int>(date.year()), 4) + "-" +
                      text::zeroPadded(static_cast<unsigned>(date.month()), 2) + "-" +
                      text::zeroPadded(static_cast<unsigned>(date.day()), 2) + "T" +
                      text::zeroPadded(clock.hours().count(), 2) + ":" +
                      text::zeroPadded(clock.minutes().count(), 2) + ":" +
                      text::zeroPadded(clock.seconds().count(), 2) + "." +
                      text::zeroPadded(micros / 1000, 3);
    // 120450 microseconds give ".120450", while 120000 stop at ".120".
    if (micros % 1000 != 0) out += text::zeroPadded(micros % 1000, 3);
    return out;
}

std::optional<LocalTime> parseIso8601(std::string_view text) {
    std::size_t pos = 0;
    const auto y = readDigits(text, pos, 4);
    if (!y || !skip(text, pos, '-')) return std::nullopt;
    const auto mo = readDigits(text, pos, 2);
    if (!mo || !skip(text, pos, '-')) return std::nullopt;
    const auto d = readDigits(text, pos, 2);
    if (!d) return std::nullopt;
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*mo)},
                              day{static_cast<unsigned>(*d)}};
    // Digits alone would let 2023-02-29 or month 13 through.
    if (!date.ok()) return std::nullopt;
    LocalTime time{local_days{date}.time_since_epoch()};
    if (pos == text.size()) return time;

    if (!skip(text, pos, 'T') && !skip(text, pos, ' ')) return std::nullopt;
    const auto h = readDigits(text, pos, 2);
    if (!h || *h > 23 || !skip(text, pos, ':')) return std::nullopt;
    const auto mi = readDigits(text, pos, 2);
    if (!mi || *mi > 59) return std::nullopt;
    time += hours{*h} + minutes{*mi};
    // Seconds may be left out, as in "14:03", but a fraction is read only after them.
    if (skip(text, pos, ':')) {
        const auto s = readDigits(text, pos, 2);
        if (!s || *s > 59) return std::nullopt;
        time += seconds{*s};
        if (skip(text, pos, '.')) {
            long long micros = 0;
            int count = 0;
            // Stops after six digits; a seventh stays unread and makes the end check below refuse
            // the text.
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && count < 6) {
                micros = micros * 10 + (text[pos++] - '0');
                ++count;
            }
            if (count == 0) return std::nullopt;
            // Scales a short fraction to microseconds: ".12" reads as 12 with two digits, and four
            // more tens make it 120000.
            for (int i = count; i < 6; ++i) micros *= 10;
            time += microseconds{micros};
        }
    }
    if (pos != text.size()) return std::nullopt;
    return time;
}

}  // namespace snoopwick
