#pragma once

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

#include "app/app_export.h"
#include "app/rows_model.h"
#include "application/progress_safekeeping.h"
#include "screens/parent/grown_up_view_model.h"
#include "support/notifier.h"

namespace snoopwick {

// One segment of the challenge level control.
struct LevelChoice {
    QString value;  // the level's name, "superSleuth"
    QString label;
    QString ages;
    bool current = false;  // the level of the settings
    bool operator==(const LevelChoice&) const = default;
};

// One switch of "Sound & accessibility".
struct SettingSwitchRow {
    QString setting;  // the setting's name, "reduceMotion"
    QString title;
    QString hintText;  // empty when the switch has none
    bool on = false;
    bool operator==(const SettingSwitchRow&) const = default;
};

// The parent area: challenge level, sound and accessibility switches, nickname, progress
// figures, backup, restore and reset. Every change takes effect at once through the settings and
// progress controllers; it watches both and shows what they hold.
class SNOOPWICK_APP_EXPORT ParentAreaViewModel : public snoopwick::GrownUpViewModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QAbstractItemModel* levels READ levels CONSTANT)
    Q_PROPERTY(QAbstractItemModel* switches READ switches CONSTANT)
    // The nickname when the screen opened: the field starts from it and keeps its own text.
    Q_PROPERTY(QString nickname READ nickname CONSTANT)
    Q_PROPERTY(int nicknameLimit READ nicknameLimit CONSTANT)
    Q_PROPERTY(QString statsLine READ statsLine NOTIFY progressChanged)
    // "Memory match: 5 solved, 3 without hints", one per kind; empty before the first puzzle.
    Q_PROPERTY(QStringList puzzleStrengths READ puzzleStrengths NOTIFY progressChanged)
    Q_PROPERTY(QString aboutLine READ aboutLine CONSTANT)

public:
    explicit ParentAreaViewModel(QObject* parent = nullptr);
    ~ParentAreaViewModel() override;

    QAbstractItemModel* levels() { return &levels_; }
    QAbstractItemModel* switches() { return &switches_; }
    QString nickname() const { return nickname_; }
    int nicknameLimit() const;
    QString statsLine() const;
    QStringList puzzleStrengths() const;
    QString aboutLine() const;

    Q_INVOKABLE void chooseLevel(const QString& level);
    Q_INVOKABLE void setSwitch(const QString& setting, bool on);
    // The field's Enter: cleans and stores the nickname, then "Nickname saved.".
    Q_INVOKABLE void saveNickname(const QString& typed);
    Q_INVOKABLE void saveBackup();
    Q_INVOKABLE void restoreBackup();
    Q_INVOKABLE void resetProgress();
    Q_INVOKABLE void contactSupport();

signals:
    void progressChanged();

protected:
    // Watches the settings and the progress.
    void attach(Providers& registry) override;

private:
    void showSettings();
    void updateSettings(const GameSettings& settings);

    Providers* registry_ = nullptr;
    RowsModel<LevelChoice> levels_;
    RowsModel<SettingSwitchRow> switches_;
    QString nickname_;
    std::unique_ptr<ProgressSafekeeping> safekeeping_;
    Notifier::Subscription settingsWatch_;
    Notifier::Subscription progressWatch_;
};

}  // namespace snoopwick
