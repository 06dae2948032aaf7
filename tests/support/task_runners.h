#pragma once

#include <deque>
#include <functional>
#include <utility>

#include "platform/task_runner.h"

namespace snoopwick::testing {

// Runs the work and its completion at once, on the calling thread.
class InlineTaskRunner : public TaskRunner {
public:
    void runInBackground(std::function<void()> work, std::function<void()> done) override {
        work();
        done();
    }
};

// Holds tasks until the test lets them run, to observe what is shown while work is pending.
class QueuedTaskRunner : public TaskRunner {
public:
    void runInBackground(std::function<void()> work, std::function<void()> done) override {
        pending_.emplace_back(std::move(work), std::move(done));
    }
    std::size_t pending() const { return pending_.size(); }
    // Runs the oldest task and its completion; false when none was waiting.
    bool runNext() {
        if (pending_.empty()) return false;
        auto [work, done] = std::move(pending_.front());
        pending_.pop_front();
        work();
        done();
        return true;
    }
    void runAll() {
        while (runNext()) {
        }
    }

private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> pending_;
};

}  // namespace snoopwick::testing
