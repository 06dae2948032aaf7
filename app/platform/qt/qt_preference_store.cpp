#include "platform/qt/qt_preference_store.h"

namespace snoopwick {
namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtPreferenceStore::QtPreferenceStore() : settings_(open()) {}

QtPreferenceStore::QtPreferenceStore(const QString& iniFile)
    : iniFile_(iniFile), settings_(open()) {}

QtPreferenceStore::~QtPreferenceStore() = default;

std::unique_ptr<QSettings> QtPreferenceStore::open() const {
    if (!iniFile_.isEmpty()) return std::make_unique<QSettings>(iniFile_, QSettings::IniFormat);
#ifdef Q_OS_WIN
    constexpr auto format = QSettings::NativeFormat;
#else
    constexpr auto format = QSettings::IniFormat;
#endif
    return std::make_unique<QSettings>(format, QSettings::UserScope, QStringLiteral("Brambleworks"),
                                       QStringLiteral("Snoopwick"));
}

std::optional<std::string> QtPreferenceStore::getString(std::string_view key) const {
    const QVariant value = settings_->value(toQString(key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<bool> QtPreferenceStore::getBool(std::string_view key) const {
    const QVariant value = settings_->value(toQString(key));
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    // Ini files and the registry give booleans back as the texts "true" and "false".
    const QString text = value.toString();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return std::nullopt;
}

void QtPreferenceStore::setString(std::string_view key, std::string_view value) {
    write(toQString(key), toQString(value));
}

void QtPreferenceStore::setBool(std::string_view key, bool value) {
    write(toQString(key), value);
}

void QtPreferenceStore::remove(std::string_view key) {
    write(toQString(key), QVariant());
}

void QtPreferenceStore::write(const QString& key, const QVariant& value) {
    const QVariant before = settings_->value(key);
    store(key, value);
    settings_->sync();
    if (settings_->status() == QSettings::NoError) return;
    // QSettings keeps an unwritten change in memory (shared by every QSettings of the file) and
    // remembers its first error for good. Take the change back so that reads show what is on
    // disk, and start afresh so that the next write reports its own outcome.
    store(key, before);
    settings_ = open();
    throw PreferenceWriteError("The preferences could not be written");
}

void QtPreferenceStore::store(const QString& key, const QVariant& value) {
    if (value.isValid()) {
        settings_->setValue(key, value);
    } else {
        settings_->remove(key);
    }
}

}  // namespace snoopwick
