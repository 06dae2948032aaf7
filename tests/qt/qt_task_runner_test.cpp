/*
 * Checks that the task runner works away from the UI thread, keeps the order of submission, and
 * delivers completions on the UI thread only while the runner lives. Completions arrive through
 * the event loop, so a test has to pump events before it can see one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <vector>

#include "platform/qt/qt_task_runner.h"
#include "support/qt_wait.h"

namespace snoopwick {

TEST(QtTaskRunner, RunsWorkOffTheUiThreadInOrderAndCompletesOnIt) {
    QtTaskRunner runner;
    std::vector<int> finished;
    // Written by the work on another thread and read here, hence atomic. The plain locals are
    // changed only by completions, which belong on this thread.
    std::atomic<bool> workOffUiThread = true;
    bool doneOnUiThread = true;
    QThread* ui = QThread::currentThread();
    for (int i = 0; i < 5; ++i) {
        runner.runInBackground(
            [&, i] {
                if (QThread::currentThread() == ui) workOffUiThread = false;
                QThread::msleep(5 - i);  // later tasks are quicker, yet must finish later
            },
            [&, i] {
                doneOnUiThread = doneOnUiThread && QThread::currentThread() == ui;
                finished.push_back(i);
            });
    }
    ASSERT_TRUE(testing::waitUntil([&] { return finished.size() == 5; }));
    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(workOffUiThread);
    EXPECT_TRUE(doneOnUiThread);
}

TEST(QtTaskRunner, DropsCompletionsWhenDestroyed) {
    bool done = false;
    {
        QtTaskRunner runner;
        runner.runInBackground([] { QThread::msleep(20); }, [&] { done = true; });
    }
    // The destructor waited for the work, so its completion was posted, if ever, by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
}

}  // namespace snoopwick
