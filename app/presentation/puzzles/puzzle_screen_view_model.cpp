/*
 * Runs one puzzle screen around a PuzzleScreenPlay that exists only once an opening is set; until
 * then the texts are empty and hints and new puzzles do nothing. A move goes from the view through
 * its moved signal to onViewMoved and into the play, which answers with a cue to play or words to
 * speak. A new attempt replaces the view but keeps the same play object.
 */
#include "puzzles/puzzle_screen_view_model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "domain/puzzles/puzzle_json.h"
#include "engine/automation_snapshot.h"
#include "puzzles/build_puzzle_view.h"

namespace snoopwick {

PuzzleScreenViewModel::PuzzleScreenViewModel(QObject* parent) : ViewModel(parent) {}

void PuzzleScreenViewModel::attach(Providers& registry) {
    audio_ = &registry.audioService();
    settings_ = &registry.settings();
    // Whether the caption shows depends on a setting, so a settings change must signal changed
    // too.
    settingsWatch_ = settings_->watch([this] { emit changed(); });
}

void PuzzleScreenViewModel::setOpening(const PuzzleOpening& opening) {
    // An opening without seedFor is ignored and leaves room for a later, complete one.
    if (play_ || !opening.setup.seedFor) return;  // a screen plays the one puzzle it opened on
    opening_ = opening;
    play_.emplace(opening.setup);
    emit dealt();
    showView();
    emit changed();
}

QString PuzzleScreenViewModel::title() const {
    return play_ ? QString::fromStdString(play_->title()) : QString();
}

QString PuzzleScreenViewModel::caseNote() const {
    return play_ ? QString::fromStdString(play_->caseNote()) : QString();
}

QString PuzzleScreenViewModel::spokenTask() const {
    return play_ && view_ ? QString::fromStdString(play_->spokenTask(view_->spokenTask())) : QString();
}

QUrl PuzzleScreenViewModel::viewSource() const {
    return play_ ? viewSourceOf(play_->data().kind()) : QUrl();
}

QString PuzzleScreenViewModel::hintButtonLabel() const {
    return play_ ? QString::fromStdString(play_->hintButtonLabel()) : QString();
}

bool PuzzleScreenViewModel::showsCaption() const {
    return play_ && play_->message() && settings_ && settings_->value().captions;
}

QString PuzzleScreenViewModel::caption() const {
    return play_ && play_->message() ? QString::fromStdString(*play_->message()) : QString();
}

QString PuzzleScreenViewModel::captionEmoji() const {
    return play_ ? QString::fromUtf8(play_->messageEmoji().data(),
                                     static_cast<qsizetype>(play_->messageEmoji().size()))
                 : QString();
}

QVariantMap PuzzleScreenViewModel::automationRecord() const {
    if (!play_ || !qEnvironmentVariableIsSet(engine::AutomationSnapshot::kVariable)) return {};
    // The difficulty is held between 1 and 5, so a request for 7 is reported as 5.
    const Json report = puzzleReport(play_->setup().type, std::clamp(play_->setup().difficulty, 1, 5),
                                     Json(play_->seed()), play_->data());
    // The report passes through JSON text to become Qt values that QML can read.
    const QJsonObject record =
        QJsonDocument::fromJson(QByteArray::fromStdString(report.dump())).object();
    return {{QStringLiteral("puzzle"), record.toVariantMap()}};
}

// Needs play_ to be set, which both callers ensure.
void PuzzleScreenViewModel::showView() {
    if (view_) {
        // Cut off first, so that a late move of the old view cannot count in the new attempt.
        view_->disconnect(this);
        view_->deleteLater();  // QML may still hold it until the new view is laid out
    }
    view_ = buildPuzzleView(play_->data(), this);
    if (view_) {
        connect(view_, &PuzzleViewModel::moved, this, &PuzzleScreenViewModel::onViewMoved);
        connect(view_, &PuzzleViewModel::changed, this, &PuzzleScreenViewModel::taskChanged);
    }
    emit viewChanged();
    emit taskChanged();
    // A child who cannot read yet hears what to do; feedback to the moves is only shown.
    if (audio_) audio_->speak(spokenTask().toStdString());
}

void PuzzleScreenViewModel::takeHint() {
    if (!play_ || !play_->canTakeHint()) return;
    const ScreenSound hint = play_->takeHint();
    // If the view's step has feedback, it emits moved here, so onViewMoved runs before this hint's
    // own sound.
    if (view_) view_->showHintLevel(play_->hintLevel());
    emit changed();
    sound(hint);
}

void PuzzleScreenViewModel::newPuzzle() {
    // A solved puzzle is not dealt away, so its result stays there to collect.
    if (!play_ || play_->solved()) return;
    play_->newPuzzle();
    showView();
    emit changed();
}

void PuzzleScreenViewModel::onViewMoved(const PlayStep& step) {
    const ScreenSound heard = play_->apply(step);
    emit changed();
    sound(heard);
}

void PuzzleScreenViewModel::sound(const ScreenSound& heard) {
    if (!audio_) return;
    // The cue needs a pack, the speech does not; a cue other than hint plays as clueFound.
    if (heard.cue != ScreenSound::Cue::none && opening_.pack) {
        audio_->play(*opening_.pack, heard.cue == ScreenSound::Cue::hint ? Cue::hint : Cue::clueFound);
    }
    if (!heard.speech.empty()) audio_->speak(heard.speech);
}

PuzzleResultValue PuzzleScreenViewModel::collect() {
    if (audio_) audio_->stopSpeaking();
    // Without an opening the result is a default one.
    return {play_ ? play_->result() : PuzzleResult{}};
}

void PuzzleScreenViewModel::leave() {
    if (audio_) audio_->stopSpeaking();
}

}  // namespace snoopwick
