#pragma once
// How native plug-ins reach the application module. A plug-in publishes its implementation on
// the engine's messenger under a typed channel; the application module finds it there by the same
// channel. A channel names one service type, so neither side casts.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace snoopwick::engine {

template <class Service>
struct Channel {
    std::string_view name;
};

class Messenger {
public:
    // Replaces whatever the channel carried before.
    template <class Service>
    void publish(Channel<Service> channel, std::shared_ptr<Service> service) {
        services_[std::string(channel.name)] = std::move(service);
    }

    // Null when no plug-in published on the channel.
    template <class Service>
    std::shared_ptr<Service> find(Channel<Service> channel) const {
        const auto found = services_.find(channel.name);
        if (found == services_.end()) return nullptr;
        return std::static_pointer_cast<Service>(found->second);
    }

private:
    std::map<std::string, std::shared_ptr<void>, std::less<>> services_;
};

// What one plug-in is given to register itself with.
class PluginRegistrar {
public:
    PluginRegistrar(std::string pluginName, Messenger& messenger)
        : pluginName_(std::move(pluginName)), messenger_(messenger) {}

    const std::string& pluginName() const { return pluginName_; }
    Messenger& messenger() const { return messenger_; }

private:
    std::string pluginName_;
    Messenger& messenger_;
};

}  // namespace snoopwick::engine
