/*
 * Leads the grown-up through removing a pack: one question, a second one if erasing the child's
 * progress was ticked, then the removal and a toast. Each step starts from the answer to the one
 * before, and each callback is guarded by the screen's lifetime, so closing the screen between the
 * dialogs ends the flow with nothing removed. Erasing goes through ProgressController and deleting
 * through PackActions, and the erasing comes first.
 */
#include "application/pack_removal.h"

#include "application/packs_overview.h"
#include "platform/preference_store.h"

namespace snoopwick {

Question removalQuestion(const std::string& title, bool hasProgress) {
    Question question;
    question.title = "Remove " + title + "?";
    question.text =
        "The pack's files will be deleted from this device. You can add the pack again "
        "later from its pack file.";
    question.confirmLabel = "Remove pack";
    question.destructive = true;
    // Without progress the box is left out, so the answer's `ticked` stays false and the second
    // question is never reached.
    if (hasProgress) {
        question.tickBox = Question::TickBox{"Also erase my child's stars for this pack",
                                             "Leave unticked to keep them."};
    }
    return question;
}

Question eraseProgressQuestion(const std::string& title) {
    Question question;
    question.title = "Erase pack progress too?";
    question.text = "Stars and clues for " + title +
                    " will be erased. Collectibles already earned are kept.";
    question.cancelLabel = "Keep progress";
    question.confirmLabel = "Erase";
    question.destructive = true;
    return question;
}

PackRemoval::PackRemoval(ProgressController& progress, PackActions& actions,
                         GrownUpScreen& screen, const Lifetime& lifetime)
    : progress_(progress), actions_(actions), screen_(screen), lifetime_(lifetime) {}

// The callback captures the pack by value: the answer comes later, when the caller's reference may
// no longer be valid. `removed` is called without a check, so it must not be empty.
void PackRemoval::start(const CasePack& pack, std::function<void()> removed) {
    const bool hasProgress = packHasProgress(pack, progress_.value());
    screen_.ask(removalQuestion(pack.manifest.title, hasProgress),
                lifetime_.guard([this, pack, removed](Answer answer) {
                    // Cancelling the first question leaves pack and progress alone, whatever the
                    // state of the tick box.
                    if (!answer.confirmed) return;
                    if (answer.ticked) {
                        confirmErase(pack, removed);
                    } else {
                        remove(pack, removed);
                    }
                }));
}

void PackRemoval::confirmErase(const CasePack& pack, std::function<void()> removed) {
    screen_.ask(eraseProgressQuestion(pack.manifest.title),
                lifetime_.guard([this, pack, removed](Answer answer) {
                    // "Keep progress" skips only the erasing: the pack goes either way.
                    if (answer.confirmed) {
                        // Progress is kept by case id and not by pack, so the pack's ids are
                        // collected to say what to erase.
                        OrderedSet<std::string> caseIds;
                        for (const MysteryCase& c : pack.cases) caseIds.insert(c.caseId);
                        try {
                            // A failed write must not stop the removal that the grown-up has
                            // already confirmed.
                            progress_.resetPack(caseIds);
                        } catch (const PreferenceWriteError&) {
                            // The erased progress is already the current one, and the next
                            // save of the progress writes it without the pack's cases.
                        }
                    }
                    remove(pack, removed);
                }));
}

void PackRemoval::remove(const CasePack& pack, std::function<void()> removed) {
    // Only the title is captured for the toast, since the rest of the pack is not needed after the
    // removal.
    actions_.remove(pack.manifest.packId,
                    lifetime_.guard([this, title = pack.manifest.title,
                                     removed](const PackActions::Result& result) {
                        // Runs before the result is looked at, so after a failed removal too;
                        // PackActions has reloaded the library by then in both cases.
                        removed();
                        if (result.error) {
                            screen_.showToast(title + " could not be removed. Please try again.",
                                              true);
                        } else {
                            screen_.showToast(title + " removed.");
                        }
                    }));
}

}  // namespace snoopwick
