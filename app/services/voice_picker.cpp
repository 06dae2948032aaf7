/*
 * Ranks voices by adding up points for locale, quality, offline use and name, and keeps the best
 * one. Values read through valueOf() are lowercased, so the words and tables they are compared
 * with must be lower case too. Rejected voices score below zero, and pick() takes only scores
 * above zero, so it never returns one.
 */
#include "services/voice_picker.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "support/text.h"

namespace snoopwick {
namespace {

constexpr int kRejected = -1000;

std::string valueOf(const VoiceDescription& voice, const std::string& key) {
    const auto it = voice.find(key);
    return it == voice.end() ? std::string() : text::asciiLower(it->second);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// "en_US", "EN-us" and "en-US-x-sfg" all read as "en-us".
std::string normalisedLocale(std::string locale) {
    std::replace(locale.begin(), locale.end(), '_', '-');
    // A shorter tag such as "en" stays as it is: it passes the English test but earns no locale
    // points.
    if (locale.size() >= 5) locale.resize(5);
    return locale;
}

int localeWeight(std::string_view locale) {
    static constexpr std::array<std::pair<std::string_view, int>, 6> weights{{
        {"en-us", 30},
        {"en-ca", 28},
        {"en-gb", 24},
        {"en-au", 20},
        {"en-ie", 18},
        {"en-nz", 18},
    }};
    for (const auto& [tag, weight] : weights) {
        if (tag == locale) return weight;
    }
    return 0;
}

int qualityWeight(std::string_view quality) {
    if (quality == "very high") return 40;
    if (quality == "high") return 25;
    if (quality == "normal") return 10;
    return 0;
}

bool hasKnownName(std::string_view name) {
    static constexpr std::array<std::string_view, 8> known{"aria", "jenny", "ava",   "emma",
                                                           "zira", "libby", "sonia", "clara"};
    // Matches anywhere in the name, and several matches still earn a single bonus.
    return std::any_of(known.begin(), known.end(),
                       [&](std::string_view knownName) { return contains(name, knownName); });
}

}  // namespace

int VoicePicker::score(const VoiceDescription& voice) {
    const std::string locale = normalisedLocale(valueOf(voice, "locale"));
    const std::string name = valueOf(voice, "name");
    if (!locale.starts_with("en")) return kRejected;
    if (contains(valueOf(voice, "features"), "notinstalled")) return kRejected;

    int total = localeWeight(locale) + qualityWeight(valueOf(voice, "quality"));
    const auto networkRequired = voice.find("network_required");
    const bool needsNetwork = (networkRequired != voice.end() && networkRequired->second == "1") ||
                              contains(name, "network");
    // An offline en-US voice of high quality with no name bonus gets 30 + 25 + 100 = 155, and 95
    // if it needs the network.
    total += needsNetwork ? 40 : 100;
    if (contains(name, "natural") || contains(name, "neural")) total += 50;
    if (hasKnownName(name)) total += 15;
    if (name.ends_with("-local")) total += 10;
    // A networked compact voice with no other points ends at 40 - 40 = 0, which pick() passes
    // over.
    if (contains(name, "compact") || contains(name, "espeak")) total -= 40;
    return total;
}

std::optional<VoiceDescription> VoicePicker::pick(const std::vector<VoiceDescription>& voices) {
    int best = 0;
    std::optional<VoiceDescription> choice;
    for (const VoiceDescription& voice : voices) {
        const int voiceScore = score(voice);
        if (voiceScore > best) {
            best = voiceScore;
            choice = voice;
        }
    }
    return choice;
}

}  // namespace snoopwick
