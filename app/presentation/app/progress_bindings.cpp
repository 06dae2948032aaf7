/*
 * Wraps registry calls in lambdas that look up their target on each call; they capture the
 * registry by reference, so it must outlive them.
 */
#include "app/progress_bindings.h"

namespace snoopwick {

RootGateViewModel::OnboardedFlag onboardedFlagOf(Providers& registry) {
    return {[&registry] { return registry.progressRepository().onboarded(); },
            [&registry] { registry.progressRepository().setOnboarded(); }};
}

WelcomeViewModel::NicknameSetter nicknameSetterOf(Providers& registry) {
    return [&registry](const std::string& nickname) { registry.progress().setNickname(nickname); };
}

}  // namespace snoopwick
