#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "app/app_export.h"
#include "app/view_model.h"
#include "domain/investigation.h"
#include "app/rows_model.h"
#include "puzzles/wake_timer.h"
#include "screens/case_in_play.h"

namespace snoopwick {

// The investigation of a case: the scene with its spots to search, the case notebook with its
// steps and clues, and the caption of the last thing said. It makes the case session when the
// case is found and keeps it for as long as the screen is open; the puzzle and evidence screens
// that it opens act on the same session. Once the screen has closed, nothing that arrives later
// (a timer, a puzzle's result) changes, records or says anything.
class SNOOPWICK_APP_EXPORT InvestigationViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString caseId READ caseId WRITE setCaseId NOTIFY caseChanged)
    Q_PROPERTY(bool available READ available NOTIFY caseChanged)
    Q_PROPERTY(QString notAvailableLine READ notAvailableLine CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY caseChanged)
    Q_PROPERTY(QString sceneLine READ sceneLine NOTIFY caseChanged)
    Q_PROPERTY(QString sceneLabel READ sceneLabel NOTIFY caseChanged)  // "Scene: {location}"
    Q_PROPERTY(QVariant pack READ pack NOTIFY caseChanged)
    Q_PROPERTY(QString scenePicture READ scenePicture NOTIFY caseChanged)
    // The pack and the running session, for the screens that the investigation opens.
    Q_PROPERTY(QVariant caseInPlay READ caseInPlay NOTIFY caseChanged)
    // Rows centreX, centreY (the spot's centre as fractions of the scene), bonus, searched, label; in
    // the session's order.
    Q_PROPERTY(QAbstractListModel* spots READ spots CONSTANT)
    // Rows number, title, subtitle, done, locked, buttonLabel, showsButton, label, puzzle (-1 for
    // the evidence board).
    Q_PROPERTY(QAbstractListModel* steps READ steps CONSTANT)
    Q_PROPERTY(QString cluesHeading READ cluesHeading NOTIFY played)
    Q_PROPERTY(QStringList clueLines READ clueLines NOTIFY played)
    Q_PROPERTY(QString noCluesLine READ noCluesLine CONSTANT)
    Q_PROPERTY(bool bonusFound READ bonusFound NOTIFY played)
    Q_PROPERTY(QString bonusLine READ bonusLine CONSTANT)
    // The last thing said; shown only while there is one and captions are on.
    Q_PROPERTY(QString caption READ caption NOTIFY captionChanged)
    Q_PROPERTY(bool showsCaption READ showsCaption NOTIFY captionChanged)

public:
    // How long "Scene explored!" waits after the clue that explored the scene.
    static constexpr int kSceneExploredDelayMs = 400;

    explicit InvestigationViewModel(QObject* parent = nullptr);
    ~InvestigationViewModel() override;

    // The timer of "Scene explored!"; tests put a hand-driven one in its place.
    void useTimer(std::unique_ptr<WakeTimer> timer);

    QString caseId() const { return caseId_; }
    void setCaseId(const QString& caseId);
    bool available() const { return session_ != nullptr; }
    QString notAvailableLine() const { return kCaseNotAvailable; }
    QString title() const;
    QString sceneLine() const;
    QString sceneLabel() const;
    QVariant pack() const { return QVariant::fromValue(case_.pack); }
    QString scenePicture() const;
    QVariant caseInPlay() const;
    QAbstractListModel* spots() { return &spots_; }
    QAbstractListModel* steps() { return &steps_; }
    QString cluesHeading() const;
    QStringList clueLines() const;
    QString noCluesLine() const;
    bool bonusFound() const { return session_ && session_->bonusFound(); }
    QString bonusLine() const;
    QString caption() const { return caption_; }
    bool showsCaption() const;

    // The session behind the screen; null when the case was not found.
    const CaseSession* session() const { return session_.get(); }

    // After the first frame: the pack's ambience, and the scene's task ("Tap the 🔍 spots ...")
    // spoken.
    Q_INVOKABLE void begin();
    Q_INVOKABLE void tapSpot(int spot);
    // What the puzzle screen of this puzzle is opened with: the puzzle, dealt from this session,
    // and the pack.
    Q_INVOKABLE QVariantMap puzzleProperties(int puzzle) const;
    // The puzzle screen came back with the clue collected.
    Q_INVOKABLE void puzzleCollected(int puzzle, int hintsUsed);
    // The evidence board has closed: true when the case is solved, and the investigation closes
    // too.
    Q_INVOKABLE bool evidenceClosed();
    // The screen closes: the ambience stops, then the speech.
    Q_INVOKABLE void leave();
    // The diameter of a spot on a scene this wide.
    Q_INVOKABLE qreal spotDiameter(qreal sceneWidth, bool bonus) const;

signals:
    void caseChanged();
    void played();
    void captionChanged();
    // The progress could not be stored: a plain sentence for the grown-ups' error toast.
    void progressNotSaved(const QString& message);

protected:
    void attach(Providers& registry) override;

private:
    void start();
    void say(const std::string& text);
    void refresh();

    Providers* registry_ = nullptr;
    QString caseId_;
    PlayableCase case_;
    std::shared_ptr<CaseSession> session_;
    bool open_ = true;
    QString caption_;
    std::unique_ptr<WakeTimer> sceneExplored_;
    RowsModel<investigation::SpotLook> spots_;
    RowsModel<investigation::NotebookStep> steps_;
    Notifier::Subscription settingsWatch_;
};

}  // namespace snoopwick
