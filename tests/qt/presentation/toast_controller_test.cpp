#include <gtest/gtest.h>

#include "app/toast_controller.h"
#include "support/qt_wait.h"

namespace snoopwick {

using namespace std::chrono_literals;

TEST(Toasts, ANewToastReplacesTheShownOneAtOnceAndGetsItsFullTime) {
    ToastController toasts;
    toasts.setDisplayMs(300);
    toasts.showToast(QStringLiteral("Pack installed"));
    testing::waitUntil([] { return false; }, 200ms);

    toasts.showToast(QStringLiteral("That file is not a pack"), true);
    EXPECT_EQ(toasts.message(), QStringLiteral("That file is not a pack"));
    EXPECT_TRUE(toasts.error());
    EXPECT_EQ(toasts.serial(), 2);

    // The first toast's time ends here; the second must stay for its own.
    testing::waitUntil([] { return false; }, 150ms);
    EXPECT_TRUE(toasts.showing());
    EXPECT_TRUE(testing::waitUntil([&] { return !toasts.showing(); }, 1s));
}

TEST(Toasts, ANormalToastIsNotAnError) {
    ToastController toasts;
    toasts.showToast(QStringLiteral("Oops"), true);
    toasts.showToast(QStringLiteral("Saved"));
    EXPECT_FALSE(toasts.error());
    EXPECT_TRUE(toasts.showing());
}

}  // namespace snoopwick
