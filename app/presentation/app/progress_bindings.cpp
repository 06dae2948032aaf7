#include "app/progress_bindings.h"

namespace snoopwick {

// TEMPORARY until the progress repository and controller are in the registry.
RootGateViewModel::OnboardedFlag onboardedFlagOf(Providers& registry) {
    return {[&registry] { return registry.preferences().getBool("onboarded").value_or(false); },
            [&registry] { registry.preferences().setBool("onboarded", true); }};
}

WelcomeViewModel::NicknameSetter nicknameSetterOf(Providers&) {
    return [](const std::string&) {};
}

}  // namespace snoopwick
