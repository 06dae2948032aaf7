// Loading a library of the built-in pack and 20 installed packs of 50 cases each, next to merely
// reading the bytes of the same files (the floor that parsing and checking add to).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "data/library_controller.h"
#include "platform/std/folder_asset_bundle.h"
#include "platform/std/local_file_system.h"
#include "support/text.h"

namespace snoopwick {
namespace {

// Both benchmarks depend on these: the installed part is 20 manifests and 20 × 50 = 1000 case
// files, and LoadLibrary compares its result with kPacks.
constexpr int kPacks = 20;
constexpr int kCasesPerPack = 50;

// Only the id differs between cases, so every case costs about the same to parse; the two repeated
// letters give the long texts their bulk.
Json caseJson(const std::string& caseId) {
    return {{"caseId", caseId},
            {"title", "The Case of the Wobbly Telescope"},
            {"location", "Quillmoor Observatory"},
            {"briefing", std::string(400, 'b')},
            {"clues", {"A footprint on the stairs.", "Crumbs by the lens.", "A note with a star."}},
            {"puzzles", {{{"type", "memory"}, {"goal", "Find the pairs."}},
                         {{"type", "maze"}, {"goal", "Find the way out."}}}},
            {"solution", {{"answer", "The cat nudged it."}, {"reveal", std::string(300, 'r')}}},
            {"hints", {"Look closely.", "Count again."}},
            {"reward", {{"stars", 3}, {"collectible", "Star map"}}},
            {"narration", "Something wobbles in the dark."},
            {"difficulty", {{"rookie", 1}, {"detective", 3}, {"superSleuth", 5}}}};
}

// Creating folders that exist already does nothing, so each call can ask for them. The temporary
// stream closes at the end of its statement, which puts the bytes in the file before anything
// reads it.
void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The packs folder the benchmark made, listed as the installer's index would list it.
class BenchInstaller : public InstalledPackSource {
public:
    // The random suffix gives each run its own folder, which matters because the destructor
    // deletes the whole tree.
    BenchInstaller() : root_(std::filesystem::temp_directory_path() / ("snoopwick-bench-" + std::to_string(std::random_device{}()))) {
        for (int p = 0; p < kPacks; ++p) {
            const std::string packId = "bench-pack-" + std::to_string(p);
            const std::string directory = packId + "_v1.0.0";
            const auto folder = root_ / directory;
            // caseCount comes from the same constant as the loop below, so the manifest agrees
            // with the case files beside it.
            write(folder / "manifest.json",
                  Json{{"packId", packId}, {"caseCount", kCasesPerPack}, {"contentHash", std::string(64, 'a')},
                       {"signature", "c2ln"}, {"title", "Bench"}, {"version", "1.0.0"},
                       {"minAppVersion", "1.0.0"}, {"ageRange", "6-10"}, {"description", "Made by the benchmark."},
                       {"coverImage", "images/cover.png"}}
                      .dump(2));
            for (int c = 1; c <= kCasesPerPack; ++c) {
                // The number is padded in the file name but not in the id: case 7 of the first
                // pack is cases/case_007.json with the id bench-pack-0-case-7. ReadSameFiles
                // builds the same padded names, so the two must change together.
                write(folder / ("cases/case_" + text::zeroPadded(c, 3) + ".json"),
                      caseJson(packId + "-case-" + std::to_string(c)).dump(2));
            }
            write(folder / "images/backgrounds/case_001.webp", "picture");
            // The record keeps the folder name relative to packsRoot(), and readers join the two
            // to find the pack.
            records_.push_back({.packId = packId, .version = "1.0.0", .directory = directory});
        }
    }
    ~BenchInstaller() override { std::filesystem::remove_all(root_); }

    // Nothing to do, as the constructor has written every pack before the object can be used.
    void recover() override {}
    std::vector<InstalledPackRecord> installed() override { return records_; }
    std::filesystem::path packsRoot() const override { return root_; }

private:
    std::filesystem::path root_;
    std::vector<InstalledPackRecord> records_;
};

// Created on the first call and destroyed at program exit. The benchmark library may call a
// benchmark function several times to settle its iteration count, and the single instance keeps
// the packs from being written again each time.
BenchInstaller& installer() {
    static BenchInstaller instance;
    return instance;
}

void LoadLibrary(benchmark::State& state) {
    FolderAssetBundle assets(SNOOPWICK_SOURCE_DIR);
    LocalFileSystem files;
    // Made once per call and reused by every iteration, so its construction is not timed.
    ContentRepository repository(assets, files);
    for (auto _ : state) {
        // The library lives inside the loop body, so freeing it is part of each measured
        // iteration.
        Library library = LibraryController::buildLibrary(repository, &installer());
        benchmark::DoNotOptimize(library);
        // A load that dropped packs would look faster, so a wrong count is reported as an error
        // instead of a time.
        if (library.installed.size() != kPacks) state.SkipWithError("a pack did not load");
    }
}
BENCHMARK(LoadLibrary)->Unit(benchmark::kMillisecond);

// Reads every file the load reads (manifests, case files, side files) and nothing more.
void ReadSameFiles(benchmark::State& state) {
    LocalFileSystem files;
    std::vector<std::filesystem::path> paths;
    const auto bundled = std::filesystem::path(SNOOPWICK_SOURCE_DIR) / "assets/content/quillmoor";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bundled)) {
        // The paths are gathered before the timed loop, so walking the folder is not measured, and
        // the extension test leaves the bundled pictures out.
        if (entry.path().extension() == ".json") paths.push_back(entry.path());
    }
    for (const auto& record : installer().installed()) {
        const auto folder = installer().packsRoot() / record.directory;
        paths.push_back(folder / "manifest.json");
        for (int c = 1; c <= kCasesPerPack; ++c)
            paths.push_back(folder / ("cases/case_" + text::zeroPadded(c, 3) + ".json"));
    }
    for (auto _ : state) {
        std::size_t bytes = 0;
        // Each file's bytes are released before the next is read; adding up the sizes gives the
        // loop a result that DoNotOptimize can keep alive.
        for (const auto& path : paths) bytes += files.readFile(path).size();
        benchmark::DoNotOptimize(bytes);
    }
}
// Uses the same unit as LoadLibrary, so the two times can be compared directly.
BENCHMARK(ReadSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace snoopwick

// Supplies main, which runs the benchmarks that the BENCHMARK lines registered during static
// initialisation.
BENCHMARK_MAIN();
