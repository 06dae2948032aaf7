/*
 * Links each switch to its texts through a table and to its GameSettings field through a member
 * pointer. isOn and withSwitch share the same field mapping, so a switch is read from the field it
 * was written to.
 */
#include "domain/setting_switches.h"

namespace snoopwick {
namespace {

struct SwitchText {
    std::string_view name;
    std::string_view title;
    std::string_view hint;
};

// Rows must follow the enumerators' order, because textOf uses the enumerator's number as the
// index: music is 3 and takes the fourth row. A forgotten row would still compile and leave empty
// texts at the end.
constexpr std::array<SwitchText, kSettingSwitches.size()> kTexts = {{
    {"narration", "Read-aloud narration", "Uses this device's text-to-speech voice"},
    {"captions", "Captions", "Show on-screen text for narration and feedback"},
    {"sounds", "Sound effects", ""},
    {"music", "Background ambience", ""},
    {"reduceMotion", "Reduce motion", ""},
}};

const SwitchText& textOf(SettingSwitch setting) { return kTexts[static_cast<int>(setting)]; }

bool GameSettings::*fieldOf(SettingSwitch setting) {
    switch (setting) {
        case SettingSwitch::narration: return &GameSettings::narration;
        case SettingSwitch::captions: return &GameSettings::captions;
        case SettingSwitch::sounds: return &GameSettings::sounds;
        case SettingSwitch::music: return &GameSettings::music;
        case SettingSwitch::reduceMotion: return &GameSettings::reduceMotion;
    }
    // Reached only by a value that is none of the enumerators above.
    return &GameSettings::narration;
}

}  // namespace

std::string_view nameOf(SettingSwitch setting) { return textOf(setting).name; }
std::string_view titleOf(SettingSwitch setting) { return textOf(setting).title; }
std::string_view hintOf(SettingSwitch setting) { return textOf(setting).hint; }

bool isOn(const GameSettings& settings, SettingSwitch setting) {
    return settings.*fieldOf(setting);
}

// Works on its own copy, so the caller's settings stay as they were.
GameSettings withSwitch(GameSettings settings, SettingSwitch setting, bool on) {
    settings.*fieldOf(setting) = on;
    return settings;
}

}  // namespace snoopwick
