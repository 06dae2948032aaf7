// A stand-in plug-in, built once for each plug-in name: it publishes its own name on the channel
// of that name, so the test engine can tell which plug-ins were registered.

#include <memory>
#include <string>

#include "plugins/plugin_registration.h"

void TEST_PLUGIN_FUNCTION(snoopwick::engine::PluginRegistrar* registrar) {
    registrar->messenger().publish(snoopwick::engine::Channel<std::string>{TEST_PLUGIN_NAME},
                                   std::make_shared<std::string>(TEST_PLUGIN_NAME));
}
