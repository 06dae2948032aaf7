#pragma once

#include <map>
#include <string>

#include "platform/preference_store.h"

namespace snoopwick::testing {

// A preference store in memory; `failWrites` makes every write fail as a full disk would.
class InMemoryPreferenceStore : public PreferenceStore {
public:
    bool failWrites = false;

    std::optional<std::string> getString(std::string_view key) const override {
        const auto it = strings_.find(std::string(key));
        if (it == strings_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<bool> getBool(std::string_view key) const override {
        const auto it = bools_.find(std::string(key));
        if (it == bools_.end()) return std::nullopt;
        return it->second;
    }
    void setString(std::string_view key, std::string_view value) override {
        check();
        strings_[std::string(key)] = std::string(value);
    }
    void setBool(std::string_view key, bool value) override {
        check();
        bools_[std::string(key)] = value;
    }
    void remove(std::string_view key) override {
        check();
        strings_.erase(std::string(key));
        bools_.erase(std::string(key));
    }

private:
    void check() const {
        if (failWrites) throw PreferenceWriteError("The preference store refused the write");
    }
    std::map<std::string, std::string> strings_;
    std::map<std::string, bool> bools_;
};

}  // namespace snoopwick::testing
