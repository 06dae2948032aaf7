#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace snoopwick {

// A list model of value rows (tiles, cards, baskets) as the play rules describe them after each
// move. A new list changes the model one row at a time: rows that stay are updated in place and
// rows that went are removed, so that delegates (and their keyboard focus) live on; only a list
// with new or reordered rows resets the model.
template <typename Row>
class RowsModel : public QAbstractListModel {
public:
    // A role: its name in QML and how a row answers it.
    struct Role {
        QByteArray name;
        std::function<QVariant(const Row&)> value;
    };
    // Tells rows apart across lists: the same key is the same row.
    using KeyOf = std::function<int(const Row&, int index)>;

    RowsModel(std::vector<Role> roles, KeyOf keyOf, QObject* parent = nullptr)
        : QAbstractListModel(parent), roles_(std::move(roles)), keyOf_(std::move(keyOf)) {}

    void setRows(std::vector<Row> rows) {
        const std::vector<int> newKeys = keysOf(rows);
        std::vector<int> oldKeys = keysOf(rows_);
        if (!isSubsequence(newKeys, oldKeys)) {
            beginResetModel();
            rows_ = std::move(rows);
            endResetModel();
            return;
        }
        for (int i = static_cast<int>(oldKeys.size()) - 1; i >= 0; --i) {
            if (std::ranges::find(newKeys, oldKeys[i]) != newKeys.end()) continue;
            beginRemoveRows({}, i, i);
            rows_.erase(rows_.begin() + i);
            oldKeys.erase(oldKeys.begin() + i);
            endRemoveRows();
        }
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows_[i] == rows[i]) continue;
            rows_[i] = std::move(rows[i]);
            emit dataChanged(index(i), index(i));
        }
    }

    const std::vector<Row>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int roleIndex = role - Qt::UserRole;
        if (!index.isValid() || index.row() >= rowCount() || roleIndex < 0 ||
            roleIndex >= static_cast<int>(roles_.size()))
            return {};
        return roles_[roleIndex].value(rows_[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (int i = 0; i < static_cast<int>(roles_.size()); ++i)
            names.insert(Qt::UserRole + i, roles_[i].name);
        return names;
    }

private:
    std::vector<int> keysOf(const std::vector<Row>& rows) const {
        std::vector<int> keys;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) keys.push_back(keyOf_(rows[i], i));
        return keys;
    }

    // True when `part` is `whole` with some entries left out, in the same order.
    static bool isSubsequence(const std::vector<int>& part, const std::vector<int>& whole) {
        auto next = whole.begin();
        for (const int key : part) {
            next = std::find(next, whole.end(), key);
            if (next == whole.end()) return false;
            ++next;
        }
        return true;
    }

    std::vector<Role> roles_;
    KeyOf keyOf_;
    std::vector<Row> rows_;
};

}  // namespace snoopwick
