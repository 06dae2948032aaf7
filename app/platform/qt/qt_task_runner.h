#pragma once

#include <QObject>
#include <QThreadPool>

#include "platform/task_runner.h"

namespace snoopwick {

// Runs work on one worker thread, in order, and each completion on the thread that made the
// runner (the UI thread). Completions still pending when the runner goes are dropped; the
// destructor waits for work that is running.
class QtTaskRunner : public TaskRunner {
public:
    QtTaskRunner();
    ~QtTaskRunner() override;

    void runInBackground(std::function<void()> work, std::function<void()> done) override;

private:
    QThreadPool pool_;
    QObject uiContext_;
};

}  // namespace snoopwick
