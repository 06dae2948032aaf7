#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QQmlListProperty>
#include <QString>
#include <QStringList>

#include "app/app_export.h"
#include "app/view_model.h"
#include "screens/badge_tiles_model.h"
#include "screens/cosmetic_slot_group.h"
#include "support/notifier.h"

namespace snoopwick {

// "My detective kit": the stars, a badge per playable pack, the detective's dress-up items and
// the collectibles. Rebuilds whenever the progress or the playable packs change.
class SNOOPWICK_APP_EXPORT CollectionViewModel : public snoopwick::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString starsLine READ starsLine NOTIFY starsLineChanged)
    // One row per playable pack.
    Q_PROPERTY(QAbstractListModel* badges READ badges CONSTANT)
    // The four slots in their fixed order, each a CosmeticSlotGroup.
    Q_PROPERTY(QQmlListProperty<snoopwick::CosmeticSlotGroup> cosmeticSlots READ cosmeticSlotList CONSTANT)
    Q_PROPERTY(QString collectiblesHeading READ collectiblesHeading NOTIFY collectiblesChanged)
    Q_PROPERTY(QStringList collectibles READ collectibles NOTIFY collectiblesChanged)
    Q_PROPERTY(QString noCollectiblesLine READ noCollectiblesLine CONSTANT)

public:
    explicit CollectionViewModel(QObject* parent = nullptr);

    QString starsLine() const { return starsLine_; }
    BadgeTilesModel* badges() { return &badges_; }
    const QList<CosmeticSlotGroup*>& cosmeticSlots() const { return slotGroups_; }
    QQmlListProperty<CosmeticSlotGroup> cosmeticSlotList() { return {this, &slotGroups_}; }
    QString collectiblesHeading() const;
    QStringList collectibles() const { return collectibles_; }
    QString noCollectiblesLine() const;

    // Wears an unlocked item in its slot (wearing the worn one stores the same choice again). A
    // locked or unknown item is ignored. When the choice cannot be stored the screen still shows
    // what the progress holds; the child is never told.
    Q_INVOKABLE void wear(const QString& cosmeticId);

signals:
    void starsLineChanged();
    void collectiblesChanged();

protected:
    // Watches the progress and the playable packs.
    void attach(Providers& registry) override;

private:
    void rebuild();

    ProgressController* progress_ = nullptr;
    PlayablePacks* packs_ = nullptr;
    Notifier::Subscription progressWatch_;
    Notifier::Subscription packsWatch_;

    QString starsLine_;
    BadgeTilesModel badges_;
    QList<CosmeticSlotGroup*> slotGroups_;
    QStringList collectibles_;
};

}  // namespace snoopwick
