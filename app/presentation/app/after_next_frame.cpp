#include "app/after_next_frame.h"

#include <QQuickWindow>
#include <memory>
#include <utility>

namespace snoopwick {

void afterNextFrame(QQuickWindow& window, QObject& owner, std::function<void()> work) {
    auto pending = std::make_shared<std::function<void()>>(std::move(work));
    auto connection = std::make_shared<QMetaObject::Connection>();
    // frameSwapped comes from the render thread when there is one, and several may be queued
    // before the first reaches this thread: only the first runs the work.
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &owner,
        [pending, connection] {
            QObject::disconnect(*connection);
            if (auto run = std::exchange(*pending, {})) run();
        },
        Qt::QueuedConnection);
}

}  // namespace snoopwick
