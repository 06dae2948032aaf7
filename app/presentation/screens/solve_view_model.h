#pragma once

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app/app_export.h"
#include "app/view_model.h"
#include "domain/evidence_board.h"
#include "app/rows_model.h"
#include "screens/case_in_play.h"

namespace snoopwick {

// The last screen of a case: first the evidence board, where every found clue is pinned and the
// child names what happened, then, once the right answer is named, the reveal with the stars and
// rewards. The right answer is recorded in the progress; when that cannot be stored the child
// still sees the reveal and the grown-ups get an error toast.
class SNOOPWICK_APP_EXPORT SolveViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // What the investigation passes: the pack and the running session. Set once.
    Q_PROPERTY(QVariant caseInPlay READ caseInPlay WRITE setCaseInPlay NOTIFY opened)
    // Rows clue, text, pinned, marked, label; the found clues in the case's order. A marked clue
    // is the one to read again after a wrong suspect was named.
    Q_PROPERTY(QAbstractListModel* clueCards READ clueCards CONSTANT)
    Q_PROPERTY(bool answersOffered READ answersOffered NOTIFY changed)
    // Rows text, shown, tried, label; the session's answers in order.
    Q_PROPERTY(QAbstractListModel* answers READ answers CONSTANT)
    // The hint after a wrong answer; shown only while there is one and captions are on.
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY changed)

    // The reveal, once the right answer is named.
    Q_PROPERTY(bool revealed READ revealed NOTIFY changed)
    Q_PROPERTY(QVariant pack READ pack NOTIFY opened)
    Q_PROPERTY(QString scenePicture READ scenePicture NOTIFY opened)
    Q_PROPERTY(QString location READ location NOTIFY opened)
    Q_PROPERTY(QString solutionText READ solutionText NOTIFY opened)
    Q_PROPERTY(int starsEarned READ starsEarned NOTIFY changed)
    Q_PROPERTY(int starsPossible READ starsPossible NOTIFY opened)
    Q_PROPERTY(QString starsLine READ starsLine NOTIFY changed)
    Q_PROPERTY(QString collectible READ collectible NOTIFY opened)
    // The pack's badge card, only when this solve earned the badge.
    Q_PROPERTY(bool newBadge READ newBadge NOTIFY changed)
    Q_PROPERTY(QString badgePicture READ badgePicture NOTIFY opened)
    Q_PROPERTY(QString badgeLine READ badgeLine NOTIFY opened)

public:
    explicit SolveViewModel(QObject* parent = nullptr);
    ~SolveViewModel() override;

    QVariant caseInPlay() const { return QVariant::fromValue(caseInPlay_); }
    void setCaseInPlay(const QVariant& caseInPlay);
    QAbstractListModel* clueCards() { return &clueCards_; }
    bool answersOffered() const { return board_ && board_->answersOffered(); }
    QAbstractListModel* answers() { return &answers_; }
    QString hint() const;
    bool showsHint() const;

    bool revealed() const { return starsEarned_.has_value(); }
    QVariant pack() const { return QVariant::fromValue(caseInPlay_.pack); }
    QString scenePicture() const;
    QString location() const;
    QString solutionText() const;
    int starsEarned() const { return starsEarned_.value_or(0); }
    int starsPossible() const;
    QString starsLine() const;
    QString collectible() const;
    bool newBadge() const { return newBadge_; }
    QString badgePicture() const;
    QString badgeLine() const;

    // A tap on the card of this clue (index in the case's clue list), pinned or not.
    Q_INVOKABLE void pin(int clue);
    // The answer at this place of the list; tried ones cannot be chosen again.
    Q_INVOKABLE void accuse(int choice);
    // The screen closes: the speech stops.
    Q_INVOKABLE void leave();

signals:
    void opened();
    void changed();
    // The solved case could not be stored: a plain sentence for the grown-ups' error toast.
    void progressNotSaved(const QString& message);

protected:
    void attach(Providers& registry) override;

private:
    const MysteryCase* mysteryCase() const;
    void solve();
    void refresh();

    Providers* registry_ = nullptr;
    CaseInPlay caseInPlay_;
    std::optional<EvidenceBoard> board_;
    std::optional<int> starsEarned_;
    bool newBadge_ = false;
    bool open_ = true;
    RowsModel<EvidenceBoard::ClueCard> clueCards_;
    RowsModel<EvidenceBoard::Answer> answers_;
    Notifier::Subscription settingsWatch_;
};

}  // namespace snoopwick
