#pragma once

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "app/view_model.h"
#include "screens/case_in_play.h"
#include "support/notifier.h"

namespace snoopwick {

// The briefing of a case: its scene, title and place, the briefing to read and the narration
// line, read aloud once the screen is first drawn. A case that no playable pack holds shows only
// the not-available line, and nothing is said or played.
class SNOOPWICK_APP_EXPORT BriefingViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString caseId READ caseId WRITE setCaseId NOTIFY caseChanged)
    Q_PROPERTY(bool available READ available NOTIFY caseChanged)
    Q_PROPERTY(QString notAvailableLine READ notAvailableLine CONSTANT)
    Q_PROPERTY(QString barTitle READ barTitle NOTIFY caseChanged)  // "Case {number}: {title}"
    Q_PROPERTY(QString title READ title NOTIFY caseChanged)
    Q_PROPERTY(QString locationLine READ locationLine NOTIFY caseChanged)  // "📍 {location}"
    Q_PROPERTY(QString sceneLabel READ sceneLabel NOTIFY caseChanged)      // "Scene: {location}"
    Q_PROPERTY(QVariant pack READ pack NOTIFY caseChanged)
    Q_PROPERTY(QString scenePicture READ scenePicture NOTIFY caseChanged)
    Q_PROPERTY(QString briefing READ briefing NOTIFY caseChanged)
    // The narration in curly quotes, shown only while captions are on.
    Q_PROPERTY(QString narrationLine READ narrationLine NOTIFY caseChanged)
    Q_PROPERTY(bool showsNarration READ showsNarration NOTIFY settingsChanged)
    // The speech panel's read-aloud button is offered only while narration is on.
    Q_PROPERTY(bool offersReadAloud READ offersReadAloud NOTIFY settingsChanged)

public:
    using ViewModel::ViewModel;
    ~BriefingViewModel() override;

    QString caseId() const { return caseId_; }
    void setCaseId(const QString& caseId);
    bool available() const { return static_cast<bool>(case_); }
    QString notAvailableLine() const { return kCaseNotAvailable; }
    QString barTitle() const;
    QString title() const;
    QString locationLine() const;
    QString sceneLabel() const;
    QVariant pack() const { return QVariant::fromValue(case_.pack); }
    QString scenePicture() const;
    QString briefing() const;
    QString narrationLine() const;
    bool showsNarration() const;
    bool offersReadAloud() const;

    // After the first frame: the case's own cue, then "{title}. {briefing}" read aloud.
    Q_INVOKABLE void begin();
    // The read-aloud button: the briefing alone.
    Q_INVOKABLE void readAloud();
    // The screen closes (back, or replaced by the investigation): the reading stops.
    Q_INVOKABLE void leave();

signals:
    void caseChanged();
    void settingsChanged();

protected:
    void attach(Providers& registry) override;

private:
    void lookUp();

    Providers* registry_ = nullptr;
    QString caseId_;
    PlayableCase case_;
    bool open_ = true;
    Notifier::Subscription settingsWatch_;
};

}  // namespace snoopwick
