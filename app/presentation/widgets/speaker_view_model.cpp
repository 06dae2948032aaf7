/*
 * Links a speaker button to the settings and the audio service. Before attach there is no
 * registry, so the button is not offered and hear does nothing.
 */
#include "widgets/speaker_view_model.h"

namespace snoopwick {

void SpeakerViewModel::attach(Providers& registry) {
    registry_ = &registry;
    settingsWatch_ = registry.settings().watch([this] { emit offeredChanged(); });
}

void SpeakerViewModel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    emit textChanged();
}

bool SpeakerViewModel::offered() const {
    return registry_ && registry_->settings().value().narration;
}

void SpeakerViewModel::hear() {
    if (registry_) registry_->audioService().speak(text_.toStdString());
}

}  // namespace snoopwick
