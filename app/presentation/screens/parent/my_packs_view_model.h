#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <memory>

#include "app/app_export.h"
#include "app/rows_model.h"
#include "application/pack_removal.h"
#include "screens/parent/grown_up_view_model.h"
#include "support/notifier.h"
#include "widgets/pack_image_view_model.h"

namespace snoopwick {

// One pack on this device, as its card shows it.
struct PackCardRow {
    QString packId;
    QString title;
    std::shared_ptr<const CasePack> pack;  // for PackImage
    QString coverPath;
    QString details;
    QString solved;
    QString status;
    bool removable = false;

    bool operator==(const PackCardRow&) const = default;
};

// One line of the install log.
struct InstallLogLine {
    bool ok = true;
    QString message;
    QString time;
    bool operator==(const InstallLogLine&) const = default;
};

// The packs screen's "My Packs" tab: a card per pack on this device, the built-in pack first,
// with the child's progress in it and removal for the installed ones; then the newest lines of
// the install log, read when the tab is made and after each removal.
class SNOOPWICK_APP_EXPORT MyPacksViewModel : public snoopwick::GrownUpViewModel {
    Q_OBJECT
    QML_ELEMENT

    // False until the library has loaded.
    Q_PROPERTY(bool ready READ ready NOTIFY libraryChanged)
    Q_PROPERTY(QAbstractItemModel* packs READ packs CONSTANT)
    Q_PROPERTY(bool hasAddOnPacks READ hasAddOnPacks NOTIFY libraryChanged)
    Q_PROPERTY(QAbstractItemModel* installLog READ installLog CONSTANT)
    Q_PROPERTY(bool logEmpty READ logEmpty NOTIFY logChanged)

public:
    explicit MyPacksViewModel(QObject* parent = nullptr);
    ~MyPacksViewModel() override;

    bool ready() const;
    QAbstractItemModel* packs() { return &packs_; }
    bool hasAddOnPacks() const;
    QAbstractItemModel* installLog() { return &log_; }
    bool logEmpty() const { return log_.rows().empty(); }

    // The card's "Remove": asks, then removes the pack (and its progress when asked twice).
    Q_INVOKABLE void removePack(const QString& packId);

signals:
    void libraryChanged();
    void logChanged();

protected:
    // Watches the library and the progress, and reads the install log.
    void attach(Providers& registry) override;

private:
    void showCards();
    void readLog();
    // The same number for the same pack as long as the screen lives, so its card stays.
    int cardKey(const QString& packId);

    Providers* registry_ = nullptr;
    std::map<QString, int> cardKeys_;
    RowsModel<PackCardRow> packs_;
    RowsModel<InstallLogLine> log_;
    std::unique_ptr<PackRemoval> removal_;
    Notifier::Subscription libraryWatch_;
    Notifier::Subscription packsWatch_;
    Notifier::Subscription progressWatch_;
};

}  // namespace snoopwick
