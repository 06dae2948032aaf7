/*
 * Feeds the parent area's screen from two shared controllers, settings and progress, and writes
 * changes back through them. After attach() subscribes to both, data runs in a loop: a control
 * calls an invokable, the controller takes the new value, and its watch rebuilds the two lists or
 * announces new progress figures. The lists are therefore filled from what the controller holds,
 * not from what was tapped. Failed writes of settings or nickname end in a toast, while backup,
 * restore and reset are handed to the safekeeping object.
 */
#include "screens/parent/parent_area_view_model.h"

#include "application/maker_pages.h"
#include "core/app_config.h"
#include "domain/progress_summary.h"
#include "domain/setting_switches.h"

namespace snoopwick {
namespace {

// A string view need not end in a null character, so its size goes along with the pointer.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr const char* kNotStored = "That change could not be saved on this device.";

}  // namespace

// Levels and switches are fixed lists: a row is told apart by its place.
ParentAreaViewModel::ParentAreaViewModel(QObject* parent)
    : GrownUpViewModel(parent),
      levels_({{"value", [](const LevelChoice& level) { return QVariant(level.value); }},
               {"label", [](const LevelChoice& level) { return QVariant(level.label); }},
               {"ages", [](const LevelChoice& level) { return QVariant(level.ages); }},
               {"current", [](const LevelChoice& level) { return QVariant(level.current); }}},
              [](const LevelChoice&, int index) { return index; }),
      switches_({{"setting", [](const SettingSwitchRow& row) { return QVariant(row.setting); }},
                 {"title", [](const SettingSwitchRow& row) { return QVariant(row.title); }},
                 {"hintText", [](const SettingSwitchRow& row) { return QVariant(row.hintText); }},
                 {"on", [](const SettingSwitchRow& row) { return QVariant(row.on); }}},
                [](const SettingSwitchRow&, int index) { return index; }) {}

// Members are destroyed in reverse order of declaration, so the two subscriptions go before the
// safekeeping object and the lists.
ParentAreaViewModel::~ParentAreaViewModel() = default;

void ParentAreaViewModel::attach(Providers& registry) {
    registry_ = &registry;
    // Copied once here. saveNickname() leaves this copy alone, which fits the property being
    // CONSTANT.
    nickname_ = QString::fromStdString(registry.progress().value().nickname);
    safekeeping_ = std::make_unique<ProgressSafekeeping>(
        ProgressSafekeeping::Services{registry.progressRepository(), registry.progress(),
                                      registry.settings(), registry.fileDialogs(),
                                      registry.files(), registry.tasks(), registry.clock()},
        *this, lifetime());
    settingsWatch_ = registry.settings().watch([this] { showSettings(); });
    progressWatch_ = registry.progress().watch([this] { emit progressChanged(); });
    // Fills both lists for the opening screen without waiting for a settings change.
    showSettings();
}

int ParentAreaViewModel::nicknameLimit() const { return PlayerProgress::kMaxNicknameLength; }

QString ParentAreaViewModel::statsLine() const {
    return registry_ ? qt(progressStatsLine(registry_->progress().value())) : QString();
}

QStringList ParentAreaViewModel::puzzleStrengths() const {
    QStringList lines;
    if (!registry_) return lines;
    for (const std::string& line : puzzleStrengthLines(registry_->progress().value()))
        lines.append(qt(line));
    return lines;
}

QString ParentAreaViewModel::aboutLine() const {
    return QStringLiteral("Snoopwick ") + qt(config::kAppVersion.toString()) +
           QStringLiteral(" \u2022 Oakhurst / Brambleworks");
}

// Rebuilds every row from the current settings. The row order follows the two constant arrays,
// which matters because the lists use a row's index as its key.
void ParentAreaViewModel::showSettings() {
    const GameSettings& settings = registry_->settings().value();
    std::vector<LevelChoice> levels;
    for (ChallengeLevel level : kChallengeLevels) {
        levels.push_back({qt(nameOf(level)), qt(labelOf(level)), qt(agesOf(level)),
                          level == settings.level});
    }
    levels_.setRows(std::move(levels));
    std::vector<SettingSwitchRow> switches;
    for (SettingSwitch setting : kSettingSwitches) {
        switches.push_back({qt(nameOf(setting)), qt(titleOf(setting)), qt(hintOf(setting)),
                            isOn(settings, setting)});
    }
    switches_.setRows(std::move(switches));
}

// Starts from a copy of the current settings, so that only the level differs when the whole set is
// written back.
void ParentAreaViewModel::chooseLevel(const QString& level) {
    GameSettings settings = registry_->settings().value();
    settings.level = challengeLevelFromName(level.toStdString());
    updateSettings(settings);
}

// The name must equal one from kSettingSwitches, as the rows hand it out. An unknown name matches
// nothing and leaves the settings alone.
void ParentAreaViewModel::setSwitch(const QString& setting, bool on) {
    for (SettingSwitch candidate : kSettingSwitches) {
        if (qt(nameOf(candidate)) == setting)
            updateSettings(withSwitch(registry_->settings().value(), candidate, on));
    }
}

void ParentAreaViewModel::updateSettings(const GameSettings& settings) {
    // Choosing the level already in force, or setting a switch to its present state, ends here
    // without a write.
    if (settings == registry_->settings().value()) return;
    try {
        registry_->settings().update(settings);
    } catch (const PreferenceWriteError&) {
        showToast(kNotStored, true);
    }
}

void ParentAreaViewModel::saveNickname(const QString& typed) {
    try {
        registry_->progress().setNickname(typed.toStdString());
    } catch (const PreferenceWriteError&) {
        showToast(kNotStored, true);
        // Leaves before the success message, so a failed save shows only the error toast.
        return;
    }
    showToast("Nickname saved.");
}

// This and the next two calls need attach() to have run, since it creates safekeeping_.
void ParentAreaViewModel::saveBackup() { safekeeping_->saveBackup(); }

void ParentAreaViewModel::restoreBackup() { safekeeping_->restoreBackup(); }

void ParentAreaViewModel::resetProgress() { safekeeping_->resetProgress(); }

void ParentAreaViewModel::contactSupport() {
    openExternal(registry_->browser(), supportPageAddress(), *this);
}

}  // namespace snoopwick
