/*
 * Drives the evidence board and then the reveal on one screen. Setting the case builds a board
 * over its session; pin() and accuse() pass taps to that board, and refresh() copies its state
 * into the two lists. A right answer goes through solve(), which records the case and sets
 * starsEarned_, the value that switches the screen to the reveal. Leaving closes the screen to
 * further taps.
 */
#include "screens/solve_view_model.h"

#include <algorithm>

#include "app/std_text.h"
#include "domain/scoring.h"
#include "platform/preference_store.h"

namespace snoopwick {

namespace {

using BoardAnswer = EvidenceBoard::Answer;
using ClueCard = EvidenceBoard::ClueCard;

bool holdsBadge(const PlayerProgress& progress, const std::string& packId) {
    return std::find(progress.badges.begin(), progress.badges.end(), packId) !=
           progress.badges.end();
}

}  // namespace

SolveViewModel::SolveViewModel(QObject* parent)
    : ViewModel(parent),
      clueCards_({{"clue", [](const ClueCard& card) { return QVariant(card.clue); }},
                  {"text", [](const ClueCard& card) { return QVariant(qt(card.text)); }},
                  {"pinned", [](const ClueCard& card) { return QVariant(card.pinned); }},
                  {"marked", [](const ClueCard& card) { return QVariant(card.marked); }},
                  {"label", [](const ClueCard& card) { return QVariant(qt(card.label)); }}},
                 [](const ClueCard& card, int) { return card.clue; }),
      answers_({{"text", [](const BoardAnswer& answer) { return QVariant(qt(answer.text)); }},
                {"shown", [](const BoardAnswer& answer) { return QVariant(qt(answer.shown)); }},
                {"tried", [](const BoardAnswer& answer) { return QVariant(answer.tried); }},
                {"label", [](const BoardAnswer& answer) { return QVariant(qt(answer.label)); }}},
               [](const BoardAnswer&, int index) { return index; }) {}

SolveViewModel::~SolveViewModel() {
    // Covers a screen destroyed without leave() being called. After an earlier call this does
    // nothing.
    leave();
}

void SolveViewModel::attach(Providers& registry) {
    registry_ = &registry;
    // showsHint() depends on the captions setting, so a settings change has to make the bindings
    // read again.
    settingsWatch_ = registry.settings().watch([this] { emit changed(); });
}

void SolveViewModel::setCaseInPlay(const QVariant& caseInPlay) {
    // Once a board exists, later cases are ignored. A value without a session builds no board, so
    // a case can still be set after it.
    if (board_) return;
    caseInPlay_ = caseInPlay.value<CaseInPlay>();
    // The board is made from the session held in caseInPlay_, so that member has to be assigned
    // first.
    if (caseInPlay_.session) board_.emplace(*caseInPlay_.session);
    emit opened();
    refresh();
}

const MysteryCase* SolveViewModel::mysteryCase() const {
    return caseInPlay_.session ? &caseInPlay_.session->mysteryCase() : nullptr;
}

void SolveViewModel::refresh() {
    clueCards_.setRows(board_ ? board_->clueCards() : std::vector<ClueCard>{});
    // The answer list stays empty until the board offers the answers, even though the board
    // already exists.
    answers_.setRows(board_ && board_->answersOffered() ? board_->answers()
                                                         : std::vector<BoardAnswer>{});
    emit changed();
}

QString SolveViewModel::hint() const {
    return board_ && board_->lastHint() ? qt(*board_->lastHint()) : QString();
}

bool SolveViewModel::showsHint() const {
    return !hint().isEmpty() && registry_ && registry_->settings().value().captions;
}

void SolveViewModel::pin(int clue) {
    // Taps are dropped before a case is set, after leaving and once the reveal shows.
    if (!board_ || !open_ || revealed()) return;
    const std::vector<std::string> said = board_->pin(clue);
    refresh();
    // Each request cuts off the one before: with every clue pinned, the invitation is heard.
    for (const std::string& text : said) registry_->audioService().speak(text);
}

void SolveViewModel::accuse(int choice) {
    if (!board_ || !open_) return;
    switch (board_->accuse(choice)) {
        case EvidenceBoard::Verdict::notOffered:
            return;
        case EvidenceBoard::Verdict::wrong:
            refresh();
            // Relies on a wrong verdict leaving a hint on the board, as the hint is read without a
            // check.
            registry_->audioService().speak(*board_->lastHint());
            return;
        case EvidenceBoard::Verdict::right:
            solve();
            return;
    }
}

// Records the solved case, then turns the screen into the reveal. A store that cannot be written
// keeps the reveal: the progress in memory already holds the solve, and the grown-ups are told.
void SolveViewModel::solve() {
    // Both pack and session are needed from here on. The session is implied by the board, but the
    // pack is not tested.
    const CasePack& pack = *caseInPlay_.pack;
    const CaseSession& session = *caseInPlay_.session;
    ProgressController& progress = registry_->progress();
    // Must be read before recordCase(), which can add the badge. Not held before and held after
    // means new; on a replay with the badge already held, newBadge_ stays false.
    const bool badgeHeld = holdsBadge(progress.value(), pack.manifest.packId);
    try {
        progress.recordCase(pack, session);
    } catch (const PreferenceWriteError&) {
        emit progressNotSaved(kProgressNotSaved);
    }
    // Giving this a value makes revealed() true, even for zero stars, so it comes before the
    // refresh() that notifies the view.
    starsEarned_ = Scoring::starsFor(session.mysteryCase(), session.outcome());
    newBadge_ = !badgeHeld && holdsBadge(progress.value(), pack.manifest.packId);
    refresh();
    AudioService& audio = registry_->audioService();
    audio.play(pack, Cue::caseComplete);
    audio.speak("Case solved! " + session.mysteryCase().reveal);
}

void SolveViewModel::leave() {
    if (!open_) return;
    // From now on pin() and accuse() return at once, so no late tap can start speech again.
    open_ = false;
    if (registry_) registry_->audioService().stopSpeaking();
}

QString SolveViewModel::scenePicture() const {
    return mysteryCase() ? snoopwick::scenePicture(*caseInPlay_.pack, *mysteryCase()) : QString();
}

QString SolveViewModel::location() const {
    return mysteryCase() ? qt(mysteryCase()->location) : QString();
}

QString SolveViewModel::solutionText() const {
    return mysteryCase() ? qt(reveal::solutionText(*mysteryCase())) : QString();
}

int SolveViewModel::starsPossible() const {
    return mysteryCase() ? mysteryCase()->stars : 0;
}

QString SolveViewModel::starsLine() const {
    // Reads the session's live outcome, so the line is available before the reveal and follows
    // each changed() signal.
    return caseInPlay_.session ? qt(reveal::starsLine(caseInPlay_.session->outcome())) : QString();
}

QString SolveViewModel::collectible() const {
    return mysteryCase() ? qt(mysteryCase()->collectible) : QString();
}

QString SolveViewModel::badgePicture() const {
    // A pack without a badge image gives an empty string.
    return caseInPlay_.pack ? qt(caseInPlay_.pack->manifest.badgeImage.value_or("")) : QString();
}

QString SolveViewModel::badgeLine() const {
    return caseInPlay_.pack ? qt(reveal::badgeLine(caseInPlay_.pack->manifest)) : QString();
}

}  // namespace snoopwick
