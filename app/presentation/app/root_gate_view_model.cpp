#include "app/root_gate_view_model.h"

#include <exception>

#include "app/progress_bindings.h"
#include "app/registry_access.h"

namespace snoopwick {

RootGateViewModel::RootGateViewModel(QObject* parent) : QObject(parent) {}

void RootGateViewModel::classBegin() {
    if (Providers* registry = registryOf(this)) flag_ = onboardedFlagOf(*registry);
}

bool RootGateViewModel::onboarded() const {
    if (!onboarded_) onboarded_ = flag_.read && flag_.read();
    return *onboarded_;
}

bool RootGateViewModel::finishWelcome() {
    try {
        if (flag_.store) flag_.store();
    } catch (const std::exception&) {
        return false;  // the welcome screen stays as it is and can be tried again
    }
    if (onboarded()) return true;
    onboarded_ = true;
    emit onboardedChanged();
    return true;
}

}  // namespace snoopwick
