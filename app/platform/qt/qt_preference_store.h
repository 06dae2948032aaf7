#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "platform/preference_store.h"

namespace snoopwick {

// The preference store over QSettings. Every write is flushed at once, so a failure (a full
// disk, a read-only file) reaches the caller as PreferenceWriteError.
class QtPreferenceStore : public PreferenceStore {
public:
    // The game's own store: the registry on Windows, an ini file elsewhere.
    QtPreferenceStore();
    // A store kept in the given ini file.
    explicit QtPreferenceStore(const QString& iniFile);
    ~QtPreferenceStore() override;

    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<bool> getBool(std::string_view key) const override;
    void setString(std::string_view key, std::string_view value) override;
    void setBool(std::string_view key, bool value) override;
    void remove(std::string_view key) override;

private:
    // Sets the key (removes it for an invalid value) and flushes; throws when that fails.
    void write(const QString& key, const QVariant& value);
    void store(const QString& key, const QVariant& value);
    std::unique_ptr<QSettings> open() const;

    QString iniFile_;  // empty for the game's own store
    std::unique_ptr<QSettings> settings_;
};

}  // namespace snoopwick
