#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QMetaProperty>
#include <vector>

namespace snoopwick {

// A list model over plain rows. `Row` is a Q_GADGET whose Q_PROPERTYs are the roles that a
// delegate binds by name (`required property string title`), and which compares with ==.
// Replacing the rows with as many rows changes only the rows that differ, so a delegate is
// updated in place; another count resets the list.
template <typename Row>
class RowsModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    const std::vector<Row>& rows() const { return rows_; }

    void setRows(std::vector<Row> rows) {
        if (rows.size() != rows_.size()) {
            beginResetModel();
            rows_ = std::move(rows);
            endResetModel();
            return;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == rows_[i]) continue;
            rows_[i] = std::move(rows[i]);
            const QModelIndex changed = index(static_cast<int>(i));
            emit dataChanged(changed, changed);
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
        const int property = role - Qt::UserRole;
        const QMetaObject& meta = Row::staticMetaObject;
        if (property < 0 || property >= meta.propertyCount()) return {};
        return meta.property(property).readOnGadget(&rows_[static_cast<std::size_t>(index.row())]);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        const QMetaObject& meta = Row::staticMetaObject;
        for (int i = 0; i < meta.propertyCount(); ++i) names.insert(Qt::UserRole + i, meta.property(i).name());
        return names;
    }

private:
    std::vector<Row> rows_;
};

}  // namespace snoopwick
