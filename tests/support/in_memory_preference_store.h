/*
 * Keeps strings and booleans in separate maps, so one key can hold a value of each type and a
 * getter finds only its own. Writes and removals pass check() before they touch a map, so a
 * refused one leaves the old value readable.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/preference_store.h"

namespace snoopwick::testing {

// A preference store in memory; `failWrites` makes every write fail as a full disk would,
// `failingKeys` only the writes of those keys.
class InMemoryPreferenceStore : public PreferenceStore {
public:
    bool failWrites = false;
    // std::less<> lets contains() look up a string_view without building a string.
    std::set<std::string, std::less<>> failingKeys;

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
        check(key);
        strings_[std::string(key)] = std::string(value);
    }
    void setBool(std::string_view key, bool value) override {
        check(key);
        bools_[std::string(key)] = value;
    }
    void remove(std::string_view key) override {
        check(key);
        // The key's type is not known here, so both maps are cleared of it; a key in neither is no
        // error.
        strings_.erase(std::string(key));
        bools_.erase(std::string(key));
    }

private:
    void check(std::string_view key) const {
        if (failWrites || failingKeys.contains(key)) throw PreferenceWriteError("The preference store refused the write");
    }
    std::map<std::string, std::string> strings_;
    std::map<std::string, bool> bools_;
};

}  // namespace snoopwick::testing
