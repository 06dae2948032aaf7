/*
 * Keeps preferences in one QSettings object that lives as long as the store. Reads convert what
 * QSettings holds and give nothing for a missing key. Each change goes through syncOrThrow()
 * before it returns, so the caller hears of an error status as an exception.
 */
#include "platform/qt/settings_preference_store.h"

namespace snoopwick {

namespace {

// The length is passed along because a string_view need not end in a null character. Text values
// are converted here too.
QString keyOf(std::string_view key) {
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

}  // namespace

std::unique_ptr<SettingsPreferenceStore> SettingsPreferenceStore::open() {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SettingsPreferenceStore> store(new SettingsPreferenceStore());
    if (store->settings_.status() != QSettings::NoError) return nullptr;
    return store;
}

std::optional<std::string> SettingsPreferenceStore::getString(std::string_view key) const {
    const QVariant value = settings_.value(keyOf(key));
    if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<bool> SettingsPreferenceStore::getBool(std::string_view key) const {
    const QVariant value = settings_.value(keyOf(key));
    if (!value.isValid()) return std::nullopt;
    // A value set earlier in this process can still be held as a real bool.
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    // An ini file gives every value back as text.
    const QString text = value.toString();
    // The match is exact: "True" or "1" counts as no value, not as false.
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

void SettingsPreferenceStore::setString(std::string_view key, std::string_view value) {
    settings_.setValue(keyOf(key), keyOf(value));
    syncOrThrow();
}

void SettingsPreferenceStore::setBool(std::string_view key, bool value) {
    settings_.setValue(keyOf(key), value);
    syncOrThrow();
}

void SettingsPreferenceStore::remove(std::string_view key) {
    // QSettings removes the keys below this one as well: removing "a" also removes "a/b". A
    // missing key is no error.
    settings_.remove(keyOf(key));
    syncOrThrow();
}

void SettingsPreferenceStore::syncOrThrow() {
    settings_.sync();
    if (settings_.status() != QSettings::NoError)
        throw PreferenceWriteError("The preference store could not be written");
}

}  // namespace snoopwick
