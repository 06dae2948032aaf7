// Checking and installing the largest pack the rules allow: 200 MiB in about 400 files. Validation
// runs on three archives of the same files: half of the pictures stored and half deflated (mixed),
// all stored, and all deflated. Each is measured beside its floor in the same run: inflating the
// same entries with libzip into one reused buffer plus SHA-256 over the same bytes for validation,
// and writing the same files with flushes for installation. Peak memory of one validation is
// reported against the archive size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

#include "data/packs/pack_installer.h"
#include "data/packs/pack_validator.h"
#include "pack_builder.h"
#include "platform/std/local_file_system.h"
#include "support/base64.h"
#include "support/ed25519.h"
#include "support/json.h"
#include "support/paths.h"
#include "support/sha256.h"

namespace snoopwick {
namespace {

constexpr int kPictures = 394;
constexpr std::size_t kPictureBytes = 520'000;

// Random bytes do not compress, like real pictures.
std::string noise(std::mt19937_64& random, std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        const std::uint64_t value = random();
        std::memcpy(bytes.data() + i, &value, 8);
    }
    return bytes;
}

Json caseFile(int number) {
    return Json{{"caseId", "case-" + std::to_string(number)},
                {"title", "Case " + std::to_string(number)},
                {"location", "The Station"},
                {"briefing", "Something is missing."},
                {"clues", {"One clue.", "Another clue."}},
                {"puzzles", {{{"type", "memory"}, {"goal", "Find the pairs."}}}},
                {"solution", {{"answer", "The cat"}, {"reveal", "It was the cat."}}},
                {"hints", {"Look closely."}},
                {"reward", {{"stars", 3}, {"collectible", "A star"}}},
                {"narration", "Hmm!"},
                {"difficulty", {{"rookie", 1}, {"detective", 2}, {"superSleuth", 3}}}};
}

struct LargePack {
    std::string publicKey;
    SharedBytes archive;
};

enum class Storage { mixed, stored, deflated };

packtool::DeflatePolicy deflatePolicy(Storage storage) {
    switch (storage) {
        case Storage::stored:
            return [](const std::string&) { return false; };
        case Storage::deflated:
            return [](const std::string&) { return true; };
        case Storage::mixed:
            break;
    }
    return [](const std::string& name) { return !name.ends_with(".png"); };
}

// One archive at a time, so that the peak memory of a validation counts one archive.
const LargePack& largePack(Storage storage = Storage::mixed) {
    static std::optional<std::pair<Storage, LargePack>> held;
    if (held && held->first == storage) return held->second;
    held.reset();
    LargePack pack = [storage] {
        std::mt19937_64 random(42);
        const ed25519::KeyPair key = ed25519::generate();
        PackFiles files;
        const Json manifest = {{"packId", "big-pack"},
                               {"title", "Big Pack"},
                               {"version", "1.0.0"},
                               {"minAppVersion", "1.0.0"},
                               {"caseCount", 2},
                               {"ageRange", "6-10"},
                               {"description", "The largest pack the rules allow."},
                               {"coverImage", "images/picture_000.png"}};
        files.emplace_back("manifest.json", manifest.dump(2));
        for (int number = 1; number <= 2; ++number)
            files.emplace_back("cases/case_00" + std::to_string(number) + ".json",
                               caseFile(number).dump(2));
        for (int i = 0; i < kPictures; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "images/picture_%03d.%s", i,
                          i % 2 == 0 ? "png" : "webp");
            files.emplace_back(name, noise(random, kPictureBytes));
        }
        files.emplace_back("images/backgrounds/case_001.png", noise(random, 1000));
        files.emplace_back("images/backgrounds/case_002.png", noise(random, 1000));
        return LargePack{
            base64::encode(key.publicKey),
            SharedBytes(packtool::zipPack(packtool::sealPack(std::move(files), key.privateKey),
                                          deflatePolicy(storage)))};
    }();
    held.emplace(storage, std::move(pack));
    malloc_trim(0);  // what building the pack freed must not count as validation's memory
    return held->second;
}

long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) return std::stol(line.substr(std::strlen(field)));
    }
    return 0;
}

void BM_Validate(benchmark::State& state, Storage storage) {
    const LargePack& pack = largePack(storage);
    const PackValidator validator = PackValidator::forThisBuild(pack.publicKey);
    std::ofstream("/proc/self/clear_refs") << "5";  // start the peak afresh
    for (auto _ : state) benchmark::DoNotOptimize(validator.validate(pack.archive));
    const double archiveMiB = pack.archive.size() / 1048576.0;
    state.counters["archive_MiB"] = archiveMiB;
    state.counters["peak_rss_MiB"] = statusKilobytes("VmHWM:") / 1024.0;
    state.counters["peak_per_archive"] = statusKilobytes("VmHWM:") / 1024.0 / archiveMiB;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.archive.size()));
}

// The floor of validation: every entry inflated with libzip into one reused buffer and hashed with
// SHA-256, nothing else.
void BM_ValidateFloor(benchmark::State& state, Storage storage) {
    const LargePack& pack = largePack(storage);
    std::string buffer;
    for (auto _ : state) {
        zip_source_t* source =
            zip_source_buffer_create(pack.archive.data(), pack.archive.size(), 0, nullptr);
        zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
            zip_stat_t stat;
            zip_stat_index(archive, i, 0, &stat);
            if (buffer.size() < stat.size) buffer.resize(stat.size);
            zip_file_t* file = zip_fopen_index(archive, i, 0);
            const zip_int64_t read = zip_fread(file, buffer.data(), stat.size);
            zip_fclose(file);
            benchmark::DoNotOptimize(sha256Hex(std::string_view(buffer).substr(0, read)));
        }
        zip_discard(archive);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.archive.size()));
}

// Each archive is built once: its validation and its floor run one after the other.
BENCHMARK_CAPTURE(BM_Validate, mixed, Storage::mixed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidateFloor, mixed, Storage::mixed)->Unit(benchmark::kMillisecond);

std::filesystem::path benchFolder(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    return folder;
}

void BM_Install(benchmark::State& state) {
    const ValidatedPack validated =
        PackValidator::forThisBuild(largePack().publicKey).validate(largePack().archive);
    const auto root = benchFolder("snoopwick-bench-install");
    LocalFileSystem files;
    for (auto _ : state) {
        PackInstaller installer(files, root);
        installer.install(validated);
        state.PauseTiming();
        installer.remove("big-pack");
        state.ResumeTiming();
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_Install)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The floor of installation: the same files written, each flushed to disk, nothing else.
void BM_InstallFloor(benchmark::State& state) {
    const ValidatedPack validated =
        PackValidator::forThisBuild(largePack().publicKey).validate(largePack().archive);
    const auto root = benchFolder("snoopwick-bench-copy");
    LocalFileSystem files;
    for (auto _ : state) {
        for (const auto& [name, bytes] : validated.files) {
            const auto target = paths::joinRelative(root, name);
            std::filesystem::create_directories(target.parent_path());
            files.writeFile(target, bytes);
        }
        state.PauseTiming();
        std::filesystem::remove_all(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallFloor)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK_CAPTURE(BM_Validate, stored, Storage::stored)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidateFloor, stored, Storage::stored)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Validate, deflated, Storage::deflated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ValidateFloor, deflated, Storage::deflated)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace snoopwick

BENCHMARK_MAIN();
