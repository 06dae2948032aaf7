#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "application/providers.h"
#include "support/fake_browser.h"
#include "support/fake_file_dialogs.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"
#include "support/scripted_secure_random.h"
#include "support/task_runners.h"

namespace snoopwick::testing {

// The game's registry as a view model's test makes it: an in-memory preference store, the assets
// of the source tree (the built-in pack), a fixed clock, scripted secure random words and
// background work that runs only when the test lets it (`tasks->runAll()`), file dialogs that
// the test answers and a browser that only notes the addresses.
struct TestRegistry {
    struct Options {
        std::filesystem::path assets = SNOOPWICK_SOURCE_DIR;
        std::optional<std::filesystem::path> packsRoot = std::nullopt;
        // Left empty, speech or sound stays silent.
        SpeechEngineFactory speechEngines = {};
        SoundPlayerFactory soundPlayers = {};
    };

    TestRegistry() : TestRegistry(Options{}) {}
    explicit TestRegistry(Options options);

    // Builds the library and lets its work finish.
    void loadLibrary();

    InMemoryPreferenceStore preferences;
    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<ScriptedSecureRandom> random;
    std::shared_ptr<QueuedTaskRunner> tasks;
    std::shared_ptr<FakeFileDialogs> dialogs = std::make_shared<FakeFileDialogs>();
    FakeBrowser browser;
    std::unique_ptr<Providers> registry;
};

}  // namespace snoopwick::testing
