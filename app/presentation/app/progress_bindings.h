#pragma once
// Where the root flow and the welcome screen meet the stored progress of the registry.

#include "app/root_gate_view_model.h"
#include "application/providers.h"
#include "screens/welcome_view_model.h"

namespace snoopwick {

RootGateViewModel::OnboardedFlag onboardedFlagOf(Providers& registry);
WelcomeViewModel::NicknameSetter nicknameSetterOf(Providers& registry);

}  // namespace snoopwick
