/*
 * Saves the optional nickname and then asks the root gate to finish the welcome, in that order, so
 * a failed save keeps the screen open.
 */
#include "screens/welcome_view_model.h"

#include <exception>

#include "support/text.h"
#include "widgets/picture_provider.h"
#include "widgets/word_capitals.h"

namespace snoopwick {

void WelcomeViewModel::setRootGate(RootGateViewModel* gate) {
    if (rootGate_ == gate) return;
    rootGate_ = gate;
    emit rootGateChanged();
}

bool WelcomeViewModel::start(const QString& nickname) {
    const std::string typed = nickname.toStdString();
    // A blank nickname skips the save and does not stop the start.
    if (!text::trim(typed).empty() && progress_) {
        try {
            progress_->setNickname(typed);
        } catch (const std::exception&) {
            return false;
        }
    }
    // The gate is held by a QPointer, so one already destroyed reads as null and gives false.
    return rootGate_ && rootGate_->finishWelcome();
}

QUrl WelcomeViewModel::logoSource() const {
    return PictureProvider::assetUrl("assets/branding/logo.webp");
}

QString WelcomeViewModel::nicknameAsTyped(const QString& typed) const {
    return capitalizeWords(typed);
}

}  // namespace snoopwick
