#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "screens/case_cards_model.h"

namespace snoopwick {

// The cards of one row of the case board: `count` cards of the board's cards from `first` on,
// with the same roles. A change of one of them reaches the row that shows it, and no other.
class SNOOPWICK_APP_EXPORT CaseCardRange : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(snoopwick::CaseCardsModel* cards READ cards WRITE setCards NOTIFY rangeChanged)
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY rangeChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY rangeChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    CaseCardsModel* cards() const { return cards_; }
    void setCards(CaseCardsModel* cards);
    int first() const { return first_; }
    void setFirst(int first);
    int count() const { return count_; }
    void setCount(int count);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rangeChanged();

private:
    // Runs `change` as a reset of this range.
    template <typename Change>
    void reset(Change&& change);
    void forward(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                 const QList<int>& roles);

    QPointer<CaseCardsModel> cards_;
    int first_ = 0;
    int count_ = 0;
};

}  // namespace snoopwick
