#include "platform/qt/qt_task_runner.h"

#include <QtConcurrent/QtConcurrentRun>

namespace snoopwick {

QtTaskRunner::QtTaskRunner() {
    // One worker: pack installs and library loads must never overlap on the packs folder.
    pool_.setMaxThreadCount(1);
}

QtTaskRunner::~QtTaskRunner() { pool_.waitForDone(); }

void QtTaskRunner::runInBackground(std::function<void()> work, std::function<void()> done) {
    QtConcurrent::run(&pool_, std::move(work)).then(&uiContext_, std::move(done));
}

}  // namespace snoopwick
