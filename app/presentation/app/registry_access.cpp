/*
 * Keeps a pointer to the registry as a dynamic property of the QML engine; the registry must
 * outlive every lookup.
 */
#include "app/registry_access.h"

namespace snoopwick {

namespace {

constexpr const char* kRegistryProperty = "snoopwickRegistry";

}  // namespace

void attachRegistry(QQmlEngine& engine, Providers& providers) {
    engine.setProperty(kRegistryProperty, QVariant::fromValue(static_cast<void*>(&providers)));
}

Providers* registryOf(const QObject* object) {
    const QQmlEngine* engine = qmlEngine(object);
    if (!engine) return nullptr;
    // An engine without the property yields an invalid QVariant, which converts to null.
    return static_cast<Providers*>(engine->property(kRegistryProperty).value<void*>());
}

}  // namespace snoopwick
