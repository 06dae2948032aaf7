#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "app/toast_controller.h"
#include "support/qt_wait.h"

namespace snoopwick {

using namespace std::chrono_literals;

TEST(Toasts, ANewToastReplacesTheShownOneAtOnceAndGetsItsFullTime) {
    constexpr auto display = 300ms;
    ToastController toasts;
    toasts.setDisplayMs(int(display.count()));
    QElapsedTimer clock;
    clock.start();
    toasts.showToast(QStringLiteral("Pack installed"));
    ASSERT_TRUE(testing::waitUntil([&] { return clock.elapsed() >= 200; }));

    const qint64 secondShown = clock.elapsed();
    toasts.showToast(QStringLiteral("That file is not a pack"), true);
    EXPECT_EQ(toasts.message(), QStringLiteral("That file is not a pack"));
    EXPECT_TRUE(toasts.error());
    EXPECT_EQ(toasts.serial(), 2);

    // The first toast's time would end 100 ms after the second came; the second stays for its
    // own (Qt's timers may fire up to 5% early).
    ASSERT_TRUE(testing::waitUntil([&] { return !toasts.showing(); }));
    EXPECT_GE(clock.elapsed() - secondShown, qint64(display.count()) * 95 / 100);
}

TEST(Toasts, ANormalToastIsNotAnError) {
    ToastController toasts;
    toasts.showToast(QStringLiteral("Oops"), true);
    toasts.showToast(QStringLiteral("Saved"));
    EXPECT_FALSE(toasts.error());
    EXPECT_TRUE(toasts.showing());
}

}  // namespace snoopwick
