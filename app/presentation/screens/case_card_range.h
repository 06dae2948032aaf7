#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

namespace snoopwick {

// The cards of one row of the case board: `count` rows of the board's cards from `first` on.
// Only the cards of the row are delegates of its Repeater, and a change of one card reaches the
// row that shows it.
class CaseCardRange : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY rangeChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY rangeChanged)

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    int first() const { return first_; }
    void setFirst(int first);
    int count() const { return count_; }
    void setCount(int count);

signals:
    void rangeChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int first_ = 0;
    int count_ = 0;
};

}  // namespace snoopwick
