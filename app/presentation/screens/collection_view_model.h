#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

#include "app/view_model.h"
#include "screens/badge_tile.h"
#include "screens/cosmetic_slot_group.h"
#include "support/notifier.h"

namespace snoopwick {

// "My detective kit": the stars, a badge per playable pack, the detective's dress-up items and
// the collectibles. Rebuilds whenever the progress or the playable packs change.
class CollectionViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString starsLine READ starsLine NOTIFY starsLineChanged)
    // One map per playable pack: pack, picturePath, earned, name, status.
    Q_PROPERTY(QVariantList badges READ badges NOTIFY badgesChanged)
    // The four slots in their fixed order, each a CosmeticSlotGroup.
    Q_PROPERTY(QList<QObject*> cosmeticSlots READ cosmeticSlots CONSTANT)
    Q_PROPERTY(QString collectiblesHeading READ collectiblesHeading NOTIFY collectiblesChanged)
    Q_PROPERTY(QStringList collectibles READ collectibles NOTIFY collectiblesChanged)
    Q_PROPERTY(QString noCollectiblesLine READ noCollectiblesLine CONSTANT)

public:
    explicit CollectionViewModel(QObject* parent = nullptr);

    QString starsLine() const { return starsLine_; }
    QVariantList badges() const;
    QList<QObject*> cosmeticSlots() const { return slotGroups_; }
    QString collectiblesHeading() const;
    QStringList collectibles() const { return collectibles_; }
    QString noCollectiblesLine() const;

    // Wears an unlocked item in its slot (wearing the worn one stores the same choice again). A
    // locked or unknown item is ignored. When the choice cannot be stored the screen still shows
    // what the progress holds; the child is never told.
    Q_INVOKABLE void wear(const QString& cosmeticId);

signals:
    void starsLineChanged();
    void badgesChanged();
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
    std::vector<BadgeTile> badges_;
    QList<QObject*> slotGroups_;
    QStringList collectibles_;
};

}  // namespace snoopwick
