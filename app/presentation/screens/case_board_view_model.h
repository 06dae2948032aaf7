#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/app_export.h"
#include "app/view_model.h"
#include "screens/case_board_rows.h"
#include "screens/case_cards_model.h"
#include "support/notifier.h"

namespace snoopwick {

// The case board: the detective's name and stars, and every case of every playable pack grouped
// by pack. The list's rows (`rows`) and the cards (`cards`) are laid out anew only when the
// library or the number of columns changes; a change of progress updates the rows and cards that
// it concerns, so that toggling a heart redraws one card and keeps the scroll position.
class SNOOPWICK_APP_EXPORT CaseBoardViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Status status READ status NOTIFY libraryChanged)
    Q_PROPERTY(snoopwick::CaseBoardRows* rows READ rows CONSTANT)
    Q_PROPERTY(snoopwick::CaseCardsModel* cards READ cards CONSTANT)
    // Cards to a row, as the grid's width allows.
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

    Q_PROPERTY(QString title READ title NOTIFY progressChanged)
    // The worn hat followed by the worn magnifying glass.
    Q_PROPERTY(QString wornEmoji READ wornEmoji NOTIFY progressChanged)
    Q_PROPERTY(QString statsLine READ statsLine NOTIFY progressChanged)
    Q_PROPERTY(QString statsAnnouncement READ statsAnnouncement NOTIFY progressChanged)
    Q_PROPERTY(bool randomUnlocked READ randomUnlocked NOTIFY progressChanged)
    Q_PROPERTY(QString randomHint READ randomHint NOTIFY progressChanged)

public:
    // The library's state.
    enum class Status { Loading, Failed, Ready };
    Q_ENUM(Status)

    using ViewModel::ViewModel;

    Status status() const;
    CaseBoardRows* rows() { return &rows_; }
    CaseCardsModel* cards() { return &cards_; }
    int columns() const { return columns_; }
    void setColumns(int columns);
    QString title() const;
    QString wornEmoji() const;
    QString statsLine() const;
    QString statsAnnouncement() const;
    bool randomUnlocked() const;
    QString randomHint() const;

    // The "Try again" of a library that failed to load.
    Q_INVOKABLE void reload();
    // A store that cannot be written shows the child no error.
    Q_INVOKABLE void toggleFavourite(const QString& caseId);
    // Random Mystery: an unsolved case picked with a fresh generator, or any case once every case
    // is solved; empty while the library is not ready.
    Q_INVOKABLE QString pickRandomCase() const;

signals:
    void libraryChanged();
    void progressChanged();
    void columnsChanged();

protected:
    // Watches the library, the playable packs and the progress.
    void attach(Providers& registry) override;

private:
    void showPacks();
    void showProgress();

    Providers* registry_ = nullptr;
    CaseBoardRows rows_;
    CaseCardsModel cards_;
    int columns_ = 1;
    Notifier::Subscription librarySubscription_;
    Notifier::Subscription packsSubscription_;
    Notifier::Subscription progressSubscription_;
};

}  // namespace snoopwick
