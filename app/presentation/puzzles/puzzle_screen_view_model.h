#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

#include "app/app_export.h"
#include "app/view_model.h"
#include "domain/puzzles/play/puzzle_screen_play.h"
#include "puzzles/puzzle_opening.h"
#include "puzzles/puzzle_view_model.h"
#include "support/notifier.h"

namespace snoopwick {

// The puzzle screen: deals the opener's puzzle, shows its view, takes hints and new puzzles,
// captions and speaks what happens, and hands back the result. The rules are PuzzleScreenPlay's;
// this adapts them, plays the cues, speaks, and swaps the view for every attempt.
class SNOOPWICK_APP_EXPORT PuzzleScreenViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Set once, by the page, to what its opener passed.
    Q_PROPERTY(snoopwick::PuzzleOpening opening READ opening WRITE setOpening NOTIFY dealt)
    Q_PROPERTY(QString title READ title NOTIFY dealt)
    Q_PROPERTY(QString caseNote READ caseNote NOTIFY dealt)
    // The case's goal and the view's task, as spoken when a puzzle is dealt; the speaker beside the
    // case note speaks it again, as the play stands then.
    Q_PROPERTY(QString spokenTask READ spokenTask NOTIFY taskChanged)
    Q_PROPERTY(QUrl viewSource READ viewSource NOTIFY dealt)
    // The current attempt's view; a new attempt brings a new one.
    Q_PROPERTY(snoopwick::PuzzleViewModel* view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString hintButtonLabel READ hintButtonLabel NOTIFY changed)
    Q_PROPERTY(bool canTakeHint READ canTakeHint NOTIFY changed)
    Q_PROPERTY(bool solved READ solved NOTIFY changed)
    // The caption is shown only while there is one and the captions setting is on.
    Q_PROPERTY(bool showsCaption READ showsCaption NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString captionEmoji READ captionEmoji NOTIFY changed)
    // While the automation snapshot is on: {"puzzle": what `packtool puzzle` prints for the shown
    // puzzle}, for end-to-end tests to work out the answers. Empty otherwise.
    Q_PROPERTY(QVariantMap automationRecord READ automationRecord NOTIFY viewChanged)

public:
    explicit PuzzleScreenViewModel(QObject* parent = nullptr);

    PuzzleOpening opening() const { return opening_; }
    void setOpening(const PuzzleOpening& opening);

    QString title() const;
    QString caseNote() const;
    QString spokenTask() const;
    QUrl viewSource() const;
    PuzzleViewModel* view() const { return view_; }
    QString hintButtonLabel() const;
    bool canTakeHint() const { return play_ && play_->canTakeHint(); }
    bool solved() const { return play_ && play_->solved(); }
    bool showsCaption() const;
    QString caption() const;
    QString captionEmoji() const;
    QVariantMap automationRecord() const;

    Q_INVOKABLE void takeHint();
    Q_INVOKABLE void newPuzzle();
    // The result for the opener ("Collect my clue"); the speaking stops as the screen closes.
    Q_INVOKABLE snoopwick::PuzzleResultValue collect();
    // The back button: the screen closes without a result and stops speaking.
    Q_INVOKABLE void leave();

signals:
    void dealt();
    void viewChanged();
    void changed();
    void taskChanged();

protected:
    void attach(Providers& registry) override;

private:
    // Puts the current attempt's view in place and tells its task.
    void showView();
    void onViewMoved(const PlayStep& step);
    void sound(const ScreenSound& sound);

    AudioService* audio_ = nullptr;
    SettingsController* settings_ = nullptr;
    Notifier::Subscription settingsWatch_;
    PuzzleOpening opening_;
    std::optional<PuzzleScreenPlay> play_;
    QPointer<PuzzleViewModel> view_;
};

}  // namespace snoopwick
