#include "app/progress_bindings.h"

namespace snoopwick {

// Until the registry holds the progress repository and controller, the flag is read and written
// under the repository's own key, and a nickname is not kept. These two functions are the only
// place that changes when they arrive.
RootGateViewModel::OnboardedFlag onboardedFlagOf(Providers& registry) {
    return {[&registry] { return registry.preferences().getBool("onboarded").value_or(false); },
            [&registry] { registry.preferences().setBool("onboarded", true); }};
}

WelcomeViewModel::NicknameSetter nicknameSetterOf(Providers&) {
    return [](const std::string&) {};
}

}  // namespace snoopwick
