#pragma once

#include <array>
#include <string_view>

#include "domain/models/settings.h"

namespace snoopwick {

// The on/off settings that the parent area's "Sound & accessibility" section offers.
enum class SettingSwitch { narration, captions, sounds, music, reduceMotion };

// In the order the section shows them.
inline constexpr std::array<SettingSwitch, 5> kSettingSwitches = {
    SettingSwitch::narration, SettingSwitch::captions, SettingSwitch::sounds,
    SettingSwitch::music, SettingSwitch::reduceMotion};

// The setting's field name ("reduceMotion").
std::string_view nameOf(SettingSwitch setting);
// The switch's title ("Read-aloud narration") and the hint under it, empty when it has none.
std::string_view titleOf(SettingSwitch setting);
std::string_view hintOf(SettingSwitch setting);

bool isOn(const GameSettings& settings, SettingSwitch setting);
// The settings with this one switch turned on or off.
GameSettings withSwitch(GameSettings settings, SettingSwitch setting, bool on);

}  // namespace snoopwick
