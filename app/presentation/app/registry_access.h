#pragma once

#include <QObject>
#include <QQmlEngine>

#include "application/providers.h"

namespace snoopwick {

// View models made by QML reach the registry through the engine that made them.
void attachRegistry(QQmlEngine& engine, Providers& providers);

// The registry of the engine that created `object`; null for an object made outside QML or by an
// engine without a registry (a view model under test gets its services handed to it instead).
Providers* registryOf(const QObject* object);

}  // namespace snoopwick
