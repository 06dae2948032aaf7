/*
 * Builds a Project's paths purely by joining names, without checking that anything exists on disk.
 */
#include "engine/engine.h"

#include <utility>

namespace snoopwick::engine {

Project Project::besideExecutable(const std::filesystem::path& executableFolder,
                                  std::vector<std::string> arguments) {
    const std::filesystem::path data = executableFolder / "data";
#ifdef _WIN32
    const char* moduleName = "snoopwick_app.dll";
#else
    const char* moduleName = "libsnoopwick_app.so";
#endif
    // Values follow the order of Project's fields; four are paths, so a swapped pair would still
    // compile.
    return Project{data, data / "icudtl.dat", data / moduleName, std::move(arguments),
                   executableFolder};
}

}  // namespace snoopwick::engine
