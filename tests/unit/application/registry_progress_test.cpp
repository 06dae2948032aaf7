/*
 * Checks that the registry makes its progress, settings and gate objects once and starts them from
 * what is stored. Each accessor is called twice and the addresses are compared, because two
 * controllers over one store could hold different values.
 */
#include <gtest/gtest.h>

#include "application/providers.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/task_runners.h"

namespace snoopwick {
namespace {

TEST(ProgressRegistry, MakesOneProgressAndSettingsControllerOverWhatIsStoredAndOneGateLimiter) {
    testing::InMemoryPreferenceStore store;
    store.setString("progress_v1", R"({"schema":2,"nickname":"Mo"})");
    store.setString("settings_v1", R"({"sounds":false})");
    Providers providers({.assets = std::make_shared<FolderAssetBundle>(SNOOPWICK_SOURCE_DIR),
                         .files = std::make_shared<LocalFileSystem>(),
                         .tasks = std::make_shared<testing::InlineTaskRunner>(),
                         .clock = std::make_shared<testing::FixedClock>()},
                        &store, std::nullopt);

    // Bound to a reference, so the second call is compared with the very object handed out first.
    ProgressController& progress = providers.progress();
    EXPECT_EQ(&progress, &providers.progress());
    EXPECT_EQ(progress.value().nickname, "Mo");
    EXPECT_EQ(&providers.progressRepository(), &providers.progressRepository());
    EXPECT_EQ(&providers.adultGateLimiter(), &providers.adultGateLimiter());

    EXPECT_EQ(&providers.settings(), &providers.settings());
    EXPECT_FALSE(providers.settings().value().sounds);
    // The audio service reports the stored switch as well, though the test never passes the
    // settings on to it.
    EXPECT_FALSE(providers.audioService().sounds());
}

}  // namespace
}  // namespace snoopwick
