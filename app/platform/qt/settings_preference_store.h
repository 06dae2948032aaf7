#pragma once

#include <QSettings>
#include <memory>

#include "platform/preference_store.h"

namespace snoopwick {

// The preference store over QSettings: the registry on Windows, an ini file elsewhere. Every write
// is synced at once, so that a failed write reaches the caller instead of vanishing later.
class SettingsPreferenceStore : public PreferenceStore {
public:
    // Opens the store of the application named in QCoreApplication; none when it cannot be read.
    static std::unique_ptr<SettingsPreferenceStore> open();

    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<bool> getBool(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    void setBool(std::string_view key, bool value) override;
    void remove(std::string_view key) override;

private:
    SettingsPreferenceStore() = default;
    void syncOrThrow();

    QSettings settings_;
};

}  // namespace snoopwick
