#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/app_export.h"
#include "domain/cosmetics.h"

namespace snoopwick {

// One dress-up item as the collection screen shows it. The chip lives as long as the screen and
// changes in place, so that the keyboard focus stays on it when the child wears it.
class SNOOPWICK_APP_EXPORT CosmeticChip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection screen's view model")
    Q_PROPERTY(QString cosmeticId READ cosmeticId CONSTANT)
    Q_PROPERTY(QString emoji READ emoji CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(bool worn READ worn NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)

public:
    CosmeticChip(const Cosmetic& item, QObject* parent);

    const Cosmetic& item() const { return item_; }
    QString cosmeticId() const;
    QString emoji() const;
    QString label() const;
    bool unlocked() const { return unlocked_; }
    bool worn() const { return worn_; }
    QString status() const;
    QString accessibleName() const;

    // Shows the item for the player's total of stars; `worn` says whether its slot wears it
    // (a locked item can be worn: the sticker slot has no free item).
    void show(int totalStars, bool worn);

signals:
    void changed();

private:
    Cosmetic item_;
    bool unlocked_ = false;
    bool worn_ = false;
};

}  // namespace snoopwick
