/*
 * Looks up a case by id and words it for the briefing screen, with empty texts while there is no
 * case. The id and the registry may arrive in either order, since both setCaseId() and attach()
 * end in lookUp(). Speech needs a found case and an open screen; leave() closes the screen for
 * good.
 */
#include "screens/briefing_view_model.h"

#include "app/std_text.h"

namespace snoopwick {

// leave() does nothing the second time, so a screen that has already left is not stopped twice. If
// it is still open, the registry must still be alive here.
BriefingViewModel::~BriefingViewModel() {
    leave();
}

void BriefingViewModel::attach(Providers& registry) {
    registry_ = &registry;
    settingsWatch_ = registry.settings().watch([this] { emit settingsChanged(); });
    lookUp();
}

void BriefingViewModel::setCaseId(const QString& caseId) {
    if (caseId == caseId_) return;
    caseId_ = caseId;
    lookUp();
}

void BriefingViewModel::lookUp() {
    // Before attach() the id is only stored; attach() looks it up and sends the signal then.
    if (!registry_) return;
    case_ = findPlayableCase(*registry_, caseId_.toStdString());
    emit caseChanged();
}

QString BriefingViewModel::barTitle() const {
    if (!case_) return {};
    // The title goes in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("Case %1: %2").arg(case_.mysteryCase->number).arg(title());
}

QString BriefingViewModel::title() const {
    return case_ ? qt(case_.mysteryCase->title) : QString();
}

QString BriefingViewModel::locationLine() const {
    return case_ ? QStringLiteral("📍 ") + qt(case_.mysteryCase->location) : QString();
}

QString BriefingViewModel::sceneLabel() const {
    return case_ ? QStringLiteral("Scene: ") + qt(case_.mysteryCase->location) : QString();
}

QString BriefingViewModel::scenePicture() const {
    return case_ ? snoopwick::scenePicture(*case_.pack, *case_.mysteryCase) : QString();
}

QString BriefingViewModel::briefing() const {
    return case_ ? qt(case_.mysteryCase->briefing) : QString();
}

QString BriefingViewModel::narrationLine() const {
    return case_ ? QStringLiteral("“") + qt(case_.mysteryCase->narration) + QStringLiteral("”")
                 : QString();
}

bool BriefingViewModel::showsNarration() const {
    return registry_ && registry_->settings().value().captions;
}

bool BriefingViewModel::offersReadAloud() const {
    return registry_ && registry_->settings().value().narration;
}

void BriefingViewModel::begin() {
    if (!case_ || !open_) return;
    AudioService& audio = registry_->audioService();
    audio.playCaseCue(*case_.pack, case_.mysteryCase->caseId);
    audio.speak(case_.mysteryCase->title + ". " + case_.mysteryCase->briefing);
}

void BriefingViewModel::readAloud() {
    if (case_ && open_) registry_->audioService().speak(case_.mysteryCase->briefing);
}

void BriefingViewModel::leave() {
    if (!open_) return;
    open_ = false;
    // A view model that was never attached has no audio service to stop.
    if (registry_) registry_->audioService().stopSpeaking();
}

}  // namespace snoopwick
