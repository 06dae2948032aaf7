#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "domain/puzzles/play/puzzle_play.h"
#include "puzzles/wake_timer.h"

namespace snoopwick {

// The view model of one puzzle view: it adapts the view's play rules (a PuzzlePlay) to QML and
// tells the puzzle screen about every move. The screen makes one per attempt and drops it for the
// next; a timer that a rule asked for dies with it, so it never fires into a later puzzle.
//
// A kind's view model derives from this, owns its rules, exposes what they show as properties
// and RowsModels, turns taps into calls of the rules and hands each resulting PlayStep to apply().
class SNOOPWICK_APP_EXPORT PuzzleViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The puzzle screen makes the view of its puzzle")
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(int hintLevel READ hintLevel NOTIFY changed)

public:
    QString instruction() const { return QString::fromStdString(play_.instruction()); }
    int hintLevel() const { return play_.hintLevel(); }
    // What a child hears to start the puzzle, as the play stands now.
    std::string spokenTask() const { return play_.spokenTask(); }

    // The screen took a hint: the view shows that level's help and keeps its play.
    void showHintLevel(int level);

    // Puts `timer` in place of the Qt timer that wakes the rules (tests drive it by hand); a
    // request pending on the old timer is dropped with it.
    void useTimer(std::unique_ptr<WakeTimer> timer);

signals:
    void changed();
    // A move, hint or timer ran: its feedback and whether it solved the puzzle, for the screen.
    void moved(const snoopwick::PlayStep& step);

protected:
    // `play` is the derived model's own rules: only used once construction is complete.
    PuzzleViewModel(PuzzlePlay& play, QObject* parent);

    // Shows the rules' new state and passes the step on to the screen.
    void apply(const PlayStep& step);
    // Puts what the rules show now into the properties and row models.
    virtual void refresh() = 0;

private:
    PuzzlePlay& play_;
    std::unique_ptr<WakeTimer> wakeTimer_;
};

}  // namespace snoopwick

Q_DECLARE_METATYPE(snoopwick::PlayStep)
