/*
 * Collects spoken texts for automation when its environment variable is set; otherwise registry_
 * stays null and the record is empty.
 */
#include "app/spoken_record.h"

#include "engine/automation_snapshot.h"

namespace snoopwick {

void SpokenRecord::attach(Providers& registry) {
    if (!qEnvironmentVariableIsSet(engine::AutomationSnapshot::kVariable)) return;
    registry_ = &registry;
    registry.audioService().setSpeechListener([this](std::string_view text) {
        texts_.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        // Drops the oldest text once the limit is passed.
        if (texts_.size() > kMaxTexts) texts_.removeFirst();
        emit spoken();
    });
}

SpokenRecord::~SpokenRecord() {
    // The listener captures this object, so it must not outlive it.
    if (registry_) registry_->audioService().setSpeechListener({});
}

QVariantMap SpokenRecord::automationRecord() const {
    if (!registry_) return {};
    return {{QStringLiteral("spoken"), texts_}};
}

}  // namespace snoopwick
