/*
 * Relays the setting to QML, signalling whenever the settings watch fires, without checking that
 * this value changed.
 */
#include "app/motion_setting.h"

namespace snoopwick {

void MotionSetting::attach(Providers& registry) {
    registry_ = &registry;
    settingsWatch_ = registry.settings().watch([this] { emit reduceMotionChanged(); });
}

bool MotionSetting::reduceMotion() const {
    return registry_ && registry_->settings().value().reduceMotion;
}

}  // namespace snoopwick
