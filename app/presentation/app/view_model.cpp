#include "app/view_model.h"

namespace snoopwick {

namespace {

// Carries the registry as a child of the engine, so that the engine's objects find it by type.
class RegistryAnchor : public QObject {
    Q_OBJECT

public:
    RegistryAnchor(Providers& attached, QQmlEngine& engine) : QObject(&engine), registry(attached) {}
    Providers& registry;
};

Providers* registryOfEngine(const QQmlEngine* engine) {
    if (!engine) return nullptr;
    const auto* anchor = engine->findChild<RegistryAnchor*>(QString(), Qt::FindDirectChildrenOnly);
    return anchor ? &anchor->registry : nullptr;
}

}  // namespace

void attachRegistry(QQmlEngine& engine, Providers& registry) {
    delete engine.findChild<RegistryAnchor*>(QString(), Qt::FindDirectChildrenOnly);
    new RegistryAnchor(registry, engine);
}

ViewModel::ViewModel(QObject* parent) : QObject(parent) {}

void ViewModel::useRegistry(Providers& registry) {
    if (attached_) return;
    attached_ = true;
    attach(registry);
}

void ViewModel::classBegin() {
    if (Providers* registry = registryOfEngine(qmlEngine(this))) useRegistry(*registry);
}

}  // namespace snoopwick

#include "view_model.moc"
