#pragma once

#include <functional>

namespace snoopwick {

// Runs work that grows with a pack away from the UI thread, then hands back on the UI thread.
class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Runs `work` on a worker (one at a time, in order), then `done` on the UI thread.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;
};

}  // namespace snoopwick
