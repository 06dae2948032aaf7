#pragma once
// Local wall-clock times as the install log and index write them: ISO 8601 without a zone.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace snoopwick {

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The current local date and time.
LocalTime localNow();

// A moment of the wall clock as the local date and time of this machine's time zone.
LocalTime toLocalTime(std::chrono::system_clock::time_point moment);

// "2024-06-01T14:03:05.120", with three more digits when the microseconds are not zero.
std::string toIso8601(LocalTime time);

// Reads "YYYY-MM-DD", optionally followed by "T" or a blank and "HH:MM", ":SS" and a fraction of
// one to six digits; none for anything else.
std::optional<LocalTime> parseIso8601(std::string_view text);

}  // namespace snoopwick
