/*
 * Runs the investigation screen over one CaseSession. attach() and setCaseId() both lead to
 * start(), which finds the case and makes the session. Taps and collected puzzles change the
 * session first, then refresh() rebuilds both row models from it and emits played(), and only then
 * come the cue and the spoken line. A session exists only when the registry is attached and the
 * case was found, so methods that check session_ may use both. leave() clears open_, which is not
 * set again.
 */
#include "screens/investigation_view_model.h"

#include "app/std_text.h"
#include "platform/preference_store.h"
#include "puzzles/puzzle_opening.h"

namespace snoopwick {

namespace {

using investigation::NotebookStep;
using investigation::SpotLook;
using investigation::StepState;

}  // namespace

InvestigationViewModel::InvestigationViewModel(QObject* parent)
    : ViewModel(parent),
      spots_({{"centreX", [](const SpotLook& spot) { return QVariant(spot.x); }},
              {"centreY", [](const SpotLook& spot) { return QVariant(spot.y); }},
              {"bonus", [](const SpotLook& spot) { return QVariant(spot.bonus); }},
              {"searched", [](const SpotLook& spot) { return QVariant(spot.searched); }},
              {"label", [](const SpotLook& spot) { return QVariant(qt(spot.label)); }}},
             [](const SpotLook&, int index) { return index; }),
      steps_({{"number", [](const NotebookStep& step) { return QVariant(step.number); }},
              {"title", [](const NotebookStep& step) { return QVariant(qt(step.title)); }},
              {"subtitle", [](const NotebookStep& step) { return QVariant(qt(step.subtitle)); }},
              {"done", [](const NotebookStep& step) { return QVariant(step.state == StepState::done); }},
              {"locked",
               [](const NotebookStep& step) { return QVariant(step.state == StepState::locked); }},
              {"buttonLabel",
               [](const NotebookStep& step) { return QVariant(qt(step.buttonLabel)); }},
              {"showsButton", [](const NotebookStep& step) { return QVariant(step.showsButton()); }},
              {"label", [](const NotebookStep& step) { return QVariant(qt(step.label)); }},
              {"puzzle", [](const NotebookStep& step) { return QVariant(step.puzzle.value_or(-1)); }}},
             [](const NotebookStep&, int index) { return index; }) {
    useTimer(std::make_unique<QtWakeTimer>());
}

// Taking a new timer destroys the old one together with its connection and any shot still pending,
// so the connection is made again here each time.
void InvestigationViewModel::useTimer(std::unique_ptr<WakeTimer> timer) {
    sceneExplored_ = std::move(timer);
    // A screen that has closed says nothing more.
    connect(sceneExplored_.get(), &WakeTimer::fired, this, [this] {
        if (open_) say(investigation::kSceneExplored);
    });
}

// Covers a screen destroyed without a call of leave(); after an earlier leave() this does nothing.
InvestigationViewModel::~InvestigationViewModel() {
    leave();
}

void InvestigationViewModel::attach(Providers& registry) {
    registry_ = &registry;
    settingsWatch_ = registry.settings().watch([this] { emit captionChanged(); });
    start();
}

void InvestigationViewModel::setCaseId(const QString& caseId) {
    if (caseId == caseId_) return;
    caseId_ = caseId;
    start();
}

// Makes the session for the case, as the screen opens.
void InvestigationViewModel::start() {
    // Reached when the registry arrives and for each new id; whichever of the two comes first
    // stops here, and the other then makes the session.
    if (!registry_ || caseId_.isEmpty()) return;
    case_ = findPlayableCase(*registry_, caseId_.toStdString());
    // The old session goes even when the new case is not found, so available() turns false instead
    // of the previous case staying in play.
    session_.reset();
    if (case_) {
        std::vector<std::string> packAnswers;
        for (const MysteryCase& packCase : case_.pack->cases) packAnswers.push_back(packCase.answer);
        // The offset and the level are read at this moment; a later settings change does not
        // restart the session.
        session_ = std::make_shared<CaseSession>(
            *case_.mysteryCase, registry_->progress().value().adaptiveOffset,
            registry_->settings().value().level, packAnswers, registry_->clock());
        session_->advanceTo(CaseStage::investigate);
    }
    emit caseChanged();
    refresh();
}

void InvestigationViewModel::refresh() {
    spots_.setRows(session_ ? investigation::spotLooks(*session_) : std::vector<SpotLook>{});
    steps_.setRows(session_ ? investigation::notebookSteps(*session_) : std::vector<NotebookStep>{});
    // The clue heading, clue lines and bonus flag are computed on reading, so this signal has to
    // follow the change to the session.
    emit played();
}

QString InvestigationViewModel::title() const {
    return case_ ? qt(case_.mysteryCase->title) : QString();
}

QString InvestigationViewModel::sceneLine() const {
    return case_ ? qt(investigation::sceneLine(*case_.mysteryCase)) : QString();
}

QString InvestigationViewModel::sceneLabel() const {
    return case_ ? QStringLiteral("Scene: ") + qt(case_.mysteryCase->location) : QString();
}

QString InvestigationViewModel::scenePicture() const {
    return case_ ? snoopwick::scenePicture(*case_.pack, *case_.mysteryCase) : QString();
}

QVariant InvestigationViewModel::caseInPlay() const {
    return QVariant::fromValue(CaseInPlay{case_.pack, session_});
}

QString InvestigationViewModel::cluesHeading() const {
    return session_ ? qt(investigation::cluesHeading(*session_)) : QString();
}

QStringList InvestigationViewModel::clueLines() const {
    QStringList lines;
    if (session_) {
        for (const std::string& line : investigation::foundClueLines(*session_)) lines.push_back(qt(line));
    }
    return lines;
}

QString InvestigationViewModel::noCluesLine() const {
    return QString::fromUtf8(investigation::kNoCluesYet);
}

QString InvestigationViewModel::bonusLine() const {
    return QString::fromUtf8(investigation::kBonusFoundLine);
}

bool InvestigationViewModel::showsCaption() const {
    // The text is kept while captions are off, so switching them on shows the last line said.
    return !caption_.isEmpty() && registry_ && registry_->settings().value().captions;
}

// Needs the registry attached: tapSpot() and puzzleCollected() ensure that through their session
// check, and the timer is started only in tapSpot().
void InvestigationViewModel::say(const std::string& text) {
    if (!open_) return;
    caption_ = qt(text);
    emit captionChanged();
    registry_->audioService().speak(text);
}

void InvestigationViewModel::begin() {
    if (!session_ || !open_) return;
    AudioService& audio = registry_->audioService();
    audio.startAmbience(*case_.pack);
    // A child who cannot read yet hears what to do here. It is shown above the scene already, so
    // it is not the caption.
    audio.speak(investigation::sceneLine(*case_.mysteryCase));
}

void InvestigationViewModel::tapSpot(int spot) {
    // Valid indexes run from 0 to the count less one: with 5 hotspots, 4 is accepted and 5 is
    // ignored.
    if (!session_ || !open_ || spot < 0 || spot >= static_cast<int>(session_->hotspots().size()))
        return;
    const investigation::TapOutcome outcome = investigation::tapSpot(*session_, spot);
    refresh();
    if (outcome.clueCue) registry_->audioService().play(*case_.pack, Cue::clueFound);
    say(outcome.say);
    // Said at once, this line would replace the caption that say() has just set, so it waits for
    // the timer.
    if (outcome.sceneExplored)
        sceneExplored_->start(std::chrono::milliseconds(kSceneExploredDelayMs));
}

void InvestigationViewModel::puzzleCollected(int puzzle, int hintsUsed) {
    if (!session_ || !open_ || puzzle < 0 ||
        puzzle >= static_cast<int>(session_->mysteryCase().puzzles.size()))
        return;
    const investigation::PuzzleOutcome outcome =
        investigation::collectPuzzle(*session_, puzzle, hintsUsed);
    // A failed write is reported by signal and play goes on, because the session has already taken
    // in the collected puzzle.
    try {
        registry_->progress().recordPuzzle(outcome.kindName, hintsUsed);
    } catch (const PreferenceWriteError&) {
        emit progressNotSaved(kProgressNotSaved);
    }
    refresh();
    // Collecting without new clues still records the puzzle and refreshes the rows; only the cue
    // and the line are left out.
    if (!outcome.newClues) return;
    registry_->audioService().play(*case_.pack, Cue::clueFound);
    say(*outcome.newClues);
}

QVariantMap InvestigationViewModel::puzzleProperties(int puzzle) const {
    if (!session_ || puzzle < 0 || puzzle >= static_cast<int>(session_->mysteryCase().puzzles.size()))
        return {};
    const PuzzleOpening opening{PuzzleSetup::forSession(*session_, puzzle), case_.pack};
    return {{QStringLiteral("opening"), QVariant::fromValue(opening)}};
}

// Only reports the state and closes nothing itself; after leave() the answer is false even for a
// solved case.
bool InvestigationViewModel::evidenceClosed() {
    return open_ && session_ && session_->stage() == CaseStage::solved;
}

void InvestigationViewModel::leave() {
    if (!open_) return;
    open_ = false;
    if (!registry_) return;
    registry_->audioService().stopAmbience();
    registry_->audioService().stopSpeaking();
}

qreal InvestigationViewModel::spotDiameter(qreal sceneWidth, bool bonus) const {
    return investigation::spotDiameter(sceneWidth, bonus);
}

}  // namespace snoopwick
