/*
 * Makes a new folder on disk for as long as the object lives, and fills it on request.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <random>

namespace snoopwick::testing {

TempDir::TempDir() {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory returns false when the name is already taken, so a clash draws another
    // number instead of sharing a folder.
    do {
        path_ = base / ("snoopwick-test-" + std::to_string(entropy()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::write(const std::string& relative, std::string_view bytes) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

}  // namespace snoopwick::testing
