#include "app/root_gate_view_model.h"

#include <exception>

namespace snoopwick {

bool RootGateViewModel::onboarded() const {
    if (!onboarded_) onboarded_ = progress_ && progress_->onboarded();
    return *onboarded_;
}

bool RootGateViewModel::finishWelcome() {
    if (!progress_) return false;
    try {
        progress_->setOnboarded();
    } catch (const std::exception&) {
        return false;  // the welcome screen stays as it is and can be tried again
    }
    if (onboarded()) return true;
    onboarded_ = true;
    emit onboardedChanged();
    return true;
}

}  // namespace snoopwick
