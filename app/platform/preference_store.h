#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace snoopwick {

class PreferenceWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's key-value store for settings and progress texts.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<std::string> getString(std::string_view key) const = 0;
    virtual std::optional<bool> getBool(std::string_view key) const = 0;
    // Writes throw PreferenceWriteError when the value could not be stored.
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void setBool(std::string_view key, bool value) = 0;
    virtual void remove(std::string_view key) = 0;
};

}  // namespace snoopwick
