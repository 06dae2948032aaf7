/*
 * Runs one pack import at a time, with importPackFile() raising the busy flag and finish()
 * lowering it as the callback.
 */
#include "screens/parent/add_pack_view_model.h"

namespace snoopwick {

AddPackViewModel::AddPackViewModel(QObject* parent) : GrownUpViewModel(parent) {}

AddPackViewModel::~AddPackViewModel() = default;

void AddPackViewModel::attach(Providers& registry) {
    canImport_ = registry.packInstaller() != nullptr;
    import_ = std::make_unique<PackImport>(registry.fileDialogs(), registry.files(),
                                           registry.tasks(), registry.packActions(), lifetime());
}

void AddPackViewModel::importPackFile() {
    if (busy_ || !canImport_) return;
    // Set before start(), so that a callback arriving at once would not leave it stuck.
    busy_ = true;
    resultMessage_.clear();
    resultIsError_ = false;
    emit changed();
    import_->start([this](std::optional<ImportResult> result) { finish(result); });
}

void AddPackViewModel::finish(const std::optional<ImportResult>& result) {
    busy_ = false;
    // Without a result the message stays empty, as cleared at the start.
    if (result) {
        resultMessage_ = QString::fromStdString(result->message);
        resultIsError_ = result->error;
    }
    emit changed();
}

}  // namespace snoopwick
