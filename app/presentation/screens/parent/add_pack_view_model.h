#pragma once

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "app/app_export.h"
#include "application/pack_import.h"
#include "screens/parent/grown_up_view_model.h"

namespace snoopwick {

// The packs screen's "Add Pack" tab: one import at a time from a file that the grown-up picks,
// and the sentence that tells how it went.
class SNOOPWICK_APP_EXPORT AddPackViewModel : public snoopwick::GrownUpViewModel {
    Q_OBJECT
    QML_ELEMENT

    // Packs can be added on this device (it has a packs folder).
    Q_PROPERTY(bool canImport READ canImport CONSTANT)
    // An import is running: the button turns and waits.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // How the last import went; empty before the first and while one runs.
    Q_PROPERTY(QString resultMessage READ resultMessage NOTIFY changed)
    Q_PROPERTY(bool resultIsError READ resultIsError NOTIFY changed)

public:
    explicit AddPackViewModel(QObject* parent = nullptr);
    ~AddPackViewModel() override;

    bool canImport() const { return canImport_; }
    bool busy() const { return busy_; }
    QString resultMessage() const { return resultMessage_; }
    bool resultIsError() const { return resultIsError_; }

    // "Import Pack File". Does nothing while an import runs or when packs cannot be added.
    Q_INVOKABLE void importPackFile();

signals:
    void changed();

protected:
    void attach(Providers& registry) override;

private:
    void finish(const std::optional<ImportResult>& result);

    bool canImport_ = false;
    bool busy_ = false;
    QString resultMessage_;
    bool resultIsError_ = false;
    std::unique_ptr<PackImport> import_;
};

}  // namespace snoopwick
