#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QStringList>
#include <QVariant>

namespace snoopwick::testing {

// What a list model shows QML in one row under the role of that name.
inline QVariant roleOf(const QAbstractItemModel* model, int row, const QByteArray& name) {
    return model->data(model->index(row, 0), model->roleNames().key(name));
}

// The text under the role of that name in every row, top to bottom.
inline QStringList column(const QAbstractItemModel* model, const QByteArray& name) {
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row) values << roleOf(model, row, name).toString();
    return values;
}

}  // namespace snoopwick::testing
