/*
 * Checks that work handed to afterNextFrame runs once, around the window's first frame, and is
 * dropped if its owner dies before that frame.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickWindow>
#include <memory>

#include "app/after_next_frame.h"
#include "support/qt_wait.h"

namespace snoopwick {
namespace {

// Counts in `frames` the frames that the window shows from now on.
void countFrames(QQuickWindow& window, int& frames) {
    // With a threaded render loop frameSwapped comes from the render thread. Queued with the
    // window as context, the counting runs in the window's own thread, so the plain int needs no
    // lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; },
                     Qt::QueuedConnection);
}

TEST(AfterNextFrame, RunsOnceRightAfterTheFirstFrameAndNeverBefore) {
    QQuickWindow window;
    window.resize(200, 100);
    QObject owner;
    int frames = 0;
    countFrames(window, frames);
    int framesWhenRun = -1;
    int runs = 0;
    afterNextFrame(window, owner, [&] {
        ++runs;
        framesWhenRun = frames;
    });

    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing is drawn before the window is shown";

    window.show();
    ASSERT_TRUE(testing::waitUntil([&] { return runs == 1; }));
    // Zero is allowed too: the count arrives as a queued event, so the work may run before its own
    // frame is counted.
    EXPECT_LE(framesWhenRun, 1) << "the work waits for no frame after the first";
    window.update();
    ASSERT_TRUE(testing::waitUntil([&] { return frames >= 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(AfterNextFrame, RunsNothingOnceItsOwnerIsGone) {
    QQuickWindow window;
    window.resize(200, 100);
    auto owner = std::make_unique<QObject>();
    bool ran = false;
    afterNextFrame(window, *owner, [&] { ran = true; });
    // The owner goes before the window is shown, so no frame can have run the work yet.
    owner.reset();
    int frames = 0;
    countFrames(window, frames);

    window.show();
    ASSERT_TRUE(testing::waitUntil([&] { return frames >= 1; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace snoopwick
