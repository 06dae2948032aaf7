/*
 * Checks that the on/off settings are independent: each switch is flipped in turn from the
 * defaults, then read back through isOn and through the JSON field of the same name.
 */
#include <gtest/gtest.h>

#include "domain/setting_switches.h"

namespace snoopwick {
namespace {

TEST(SettingSwitches, EachSwitchTurnsItsOwnSettingAndNoOther) {
    const GameSettings defaults;
    for (SettingSwitch setting : kSettingSwitches) {
        SCOPED_TRACE(std::string(nameOf(setting)));
        const bool was = isOn(defaults, setting);
        // Flipping the default, rather than turning the switch on, guarantees a real change
        // whichever way it starts.
        const GameSettings flipped = withSwitch(defaults, setting, !was);
        EXPECT_EQ(isOn(flipped, setting), !was);
        EXPECT_EQ(flipped.toJson()[std::string(nameOf(setting))], !was) << "the field of that name";
        for (SettingSwitch other : kSettingSwitches) {
            if (other != setting) {
                EXPECT_EQ(isOn(flipped, other), isOn(defaults, other));
            }
        }
        EXPECT_EQ(flipped.level, defaults.level);
    }
}

}  // namespace
}  // namespace snoopwick
