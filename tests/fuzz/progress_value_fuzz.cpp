// Fuzz target: any text under the progress key reads as a progress, or as the empty progress with
// the unreadable text kept aside under the corrupt key. A progress that was read is stored and read
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/progress_repository.h"
#include "support/fixed_clock.h"
#include "support/in_memory_preference_store.h"

using snoopwick::PlayerProgress;
using snoopwick::ProgressRepository;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    snoopwick::testing::InMemoryPreferenceStore store;
    const snoopwick::testing::FixedClock clock(snoopwick::testing::localNoon(2024, 6, 1));
    store.setString(ProgressRepository::kProgressKey, text);
    ProgressRepository repository(store, clock);

    const PlayerProgress progress = repository.loadProgress();
    if (const auto corrupt = store.getString(ProgressRepository::kCorruptProgressKey)) {
        if (*corrupt != text || !(progress == PlayerProgress{})) std::abort();
        if (store.getString(ProgressRepository::kProgressKey) != text) std::abort();
        return 0;
    }
    repository.saveProgress(progress);
    if (!(repository.loadProgress() == progress)) std::abort();
    return 0;
}
