#pragma once

#include <functional>

#include "application/grown_up_screen.h"
#include "application/pack_actions.h"
#include "application/progress_controller.h"
#include "domain/models/case_pack.h"
#include "support/lifetime.h"

namespace snoopwick {

// "Remove {title}?", with the tick box for the child's stars only when the pack has progress.
Question removalQuestion(const std::string& title, bool hasProgress);
// The second question when the tick box was ticked.
Question eraseProgressQuestion(const std::string& title);

// Removes an installed pack from its card: asks, erases the pack's stars and clues when the
// grown-up asks twice for it, removes the pack and says so. Belongs to one screen: once its
// lifetime has ended, it asks and reports nothing more.
class PackRemoval {
public:
    PackRemoval(ProgressController& progress, PackActions& actions, GrownUpScreen& screen,
                const Lifetime& lifetime);

    // `removed` runs once the pack is gone, before the toast (the screen reads its log again).
    void start(const CasePack& pack, std::function<void()> removed);

private:
    void confirmErase(const CasePack& pack, std::function<void()> removed);
    void remove(const CasePack& pack, std::function<void()> removed);

    ProgressController& progress_;
    PackActions& actions_;
    GrownUpScreen& screen_;
    const Lifetime& lifetime_;
};

}  // namespace snoopwick
