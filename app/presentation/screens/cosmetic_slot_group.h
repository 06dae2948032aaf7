#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QQmlListProperty>
#include <QObject>
#include <QString>
#include <string>

#include "app/app_export.h"
#include "domain/cosmetics.h"
#include "screens/cosmetic_chip.h"
#include "support/ordered_collections.h"

namespace snoopwick {

// One slot of the detective's outfit with a chip per item, in table order.
class SNOOPWICK_APP_EXPORT CosmeticSlotGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection screen's view model")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QQmlListProperty<snoopwick::CosmeticChip> chips READ chipList CONSTANT)

public:
    CosmeticSlotGroup(CosmeticSlot slot, QObject* parent);

    CosmeticSlot slot() const { return slot_; }
    QString name() const;
    QString label() const;
    const QList<CosmeticChip*>& chips() const { return chips_; }
    QQmlListProperty<CosmeticChip> chipList() { return {this, &chips_}; }
    // The chip of an item of this slot; null for any other id.
    CosmeticChip* chip(const QString& cosmeticId) const;

    // Marks the item that the slot wears for the stored choices and the total of stars.
    void show(const OrderedMap<std::string, std::string>& equipped, int totalStars);

private:
    CosmeticSlot slot_;
    QList<CosmeticChip*> chips_;
};

}  // namespace snoopwick
