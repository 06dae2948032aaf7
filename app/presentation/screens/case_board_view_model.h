#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include "app/view_model.h"
#include "support/notifier.h"

namespace snoopwick {

// The case board: the detective's name and stars, and every case of every playable pack grouped
// by pack. What the cards are (`sections`) changes only with the library; what the progress says
// about them (`caseStates`, `packStates`) is replaced on its own, so that toggling a heart does
// not rebuild the grid or lose the scroll position.
class CaseBoardViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT

    // "loading", "failed" or "ready".
    Q_PROPERTY(QString status READ status NOTIFY libraryChanged)
    // Per playable pack: packId, title, pack (for PackImage) and its cases (caseId, number,
    // title, location, rewardStars, picture).
    Q_PROPERTY(QVariantList sections READ sections NOTIFY libraryChanged)

    Q_PROPERTY(QString title READ title NOTIFY progressChanged)
    // The worn hat followed by the worn magnifying glass.
    Q_PROPERTY(QString wornEmoji READ wornEmoji NOTIFY progressChanged)
    Q_PROPERTY(QString statsLine READ statsLine NOTIFY progressChanged)
    Q_PROPERTY(QString statsAnnouncement READ statsAnnouncement NOTIFY progressChanged)
    Q_PROPERTY(bool randomUnlocked READ randomUnlocked NOTIFY progressChanged)
    Q_PROPERTY(QString randomHint READ randomHint NOTIFY progressChanged)
    // caseId -> {solved, favourite, bestStars}
    Q_PROPERTY(QVariantMap caseStates READ caseStates NOTIFY progressChanged)
    // packId -> {badgeEarned, solvedLine}
    Q_PROPERTY(QVariantMap packStates READ packStates NOTIFY progressChanged)

public:
    using ViewModel::ViewModel;

    QString status() const;
    QVariantList sections() const { return sections_; }
    QString title() const;
    QString wornEmoji() const;
    QString statsLine() const;
    QString statsAnnouncement() const;
    bool randomUnlocked() const;
    QString randomHint() const;
    QVariantMap caseStates() const { return caseStates_; }
    QVariantMap packStates() const { return packStates_; }

    // The "Try again" of a library that failed to load.
    Q_INVOKABLE void reload();
    // A store that cannot be written shows the child no error.
    Q_INVOKABLE void toggleFavourite(const QString& caseId);
    // Random Mystery: an unsolved case picked with a fresh generator, or any case once every case
    // is solved; empty while the library is not ready.
    Q_INVOKABLE QString pickRandomCase() const;
    // The reduce-motion setting as it is at the moment a case is opened.
    Q_INVOKABLE bool reduceMotion() const;

signals:
    void libraryChanged();
    void progressChanged();

protected:
    // Watches the library, the playable packs and the progress.
    void attach(Providers& registry) override;

private:
    void rebuildSections();
    void rebuildStates();

    Providers* registry_ = nullptr;
    QVariantList sections_;
    QVariantMap caseStates_;
    QVariantMap packStates_;
    Notifier::Subscription librarySubscription_;
    Notifier::Subscription packsSubscription_;
    Notifier::Subscription progressSubscription_;
};

}  // namespace snoopwick
