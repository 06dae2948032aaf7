#include "host/plugin_registrant.h"

#include <cstdio>
#include <string>

#include "plugins/plugin_registration.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace snoopwick::host {

namespace {

using Registration = void (*)(engine::PluginRegistrar*);

std::filesystem::path libraryFile(const std::filesystem::path& folder, const std::string& plugin) {
#ifdef _WIN32
    return folder / ("snoopwick_" + plugin + ".dll");
#else
    return folder / ("libsnoopwick_" + plugin + ".so");
#endif
}

// The plug-in's registration function, from its library loaded for the rest of the process;
// null when either is missing.
Registration registrationOf(const std::filesystem::path& library, const std::string& function) {
#ifdef _WIN32
    HMODULE module = LoadLibraryW(library.c_str());
    if (!module) return nullptr;
    return reinterpret_cast<Registration>(
        reinterpret_cast<void*>(GetProcAddress(module, function.c_str())));
#else
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return nullptr;
    return reinterpret_cast<Registration>(dlsym(module, function.c_str()));
#endif
}

}  // namespace

void registerPlugins(engine::Engine& engine, const std::filesystem::path& folder) {
    for (const char* plugin : {plugins::kAudioPlaybackPlugin, plugins::kTextToSpeechPlugin,
                               plugins::kOpenInBrowserPlugin}) {
        const std::filesystem::path library = libraryFile(folder, plugin);
        const Registration registration =
            registrationOf(library, std::string("snoopwick_register_") + plugin);
        if (!registration) {
            // The file's name alone: the folder may hold characters that the console cannot show.
            std::fprintf(stderr, "The plug-in %s could not be loaded (%s)\n", plugin,
                         library.filename().string().c_str());
            continue;
        }
        registration(&engine.registrarForPlugin(plugin));
    }
}

}  // namespace snoopwick::host
