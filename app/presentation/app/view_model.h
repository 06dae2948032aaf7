#pragma once
// The one way a screen's view model reaches the game's services.
//
// A view model derives from ViewModel and takes what it needs from the registry in attach(),
// which runs once, before any binding reads the model:
//   - made by QML (`CaseBoardViewModel { id: board }`), it gets the registry of the engine that
//     created it, the one that the entry (or a test's harness) gave to attachRegistry();
//   - made in C++ (a test), it gets the registry handed to useRegistry().
// Rules stay in standard C++ beside the domain; the view model only adapts them to what QML
// shows (typed properties, Q_ENUMs, list models whose rows change one at a time).
//
// Qt 6.4's type registration matches our types by their full names only: a class that QML sees
// names its base and the types of its properties with the namespace
// (`class BoardViewModel : public snoopwick::ViewModel`, `Q_PROPERTY(snoopwick::CaseCardsModel*
// cards ...)`), or qmllint cannot follow them and the qmllint test fails.

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"
#include "application/providers.h"

namespace snoopwick {

// Makes `registry` the one that every view model created by `engine` gets. The registry must
// outlive everything that the engine creates.
void attachRegistry(QQmlEngine& engine, Providers& registry);

class SNOOPWICK_APP_EXPORT ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit ViewModel(QObject* parent = nullptr);

    // Hands the registry to a model made outside QML; a second call is ignored.
    void useRegistry(Providers& registry);

protected:
    // Takes the services the model reads and watches. Runs once per model.
    virtual void attach(Providers& registry) = 0;

private:
    void classBegin() final;
    void componentComplete() final {}

    bool attached_ = false;
};

}  // namespace snoopwick
