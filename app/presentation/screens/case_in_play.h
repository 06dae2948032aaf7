#pragma once

#include <QMetaType>
#include <QString>
#include <memory>
#include <string>

#include "application/providers.h"
#include "domain/case_session.h"
#include "domain/models/case_pack.h"

namespace snoopwick {

// A case of a playable pack, found by its caseId: the pack (which keeps the case alive) and the
// case itself; both null when no playable pack holds the case.
struct PlayableCase {
    std::shared_ptr<const CasePack> pack;
    const MysteryCase* mysteryCase = nullptr;

    explicit operator bool() const { return mysteryCase != nullptr; }
};

// Looks the case up the way the library does: the built-in pack first, then the installed ones.
PlayableCase findPlayableCase(Providers& registry, const std::string& caseId);

// What a case's screens show when its pack is gone.
inline const QString kCaseNotAvailable = QStringLiteral("This case is not available right now.");
// What the grown-ups' error toast says when a solved puzzle or case could not be stored.
inline const QString kProgressNotSaved =
    QStringLiteral("The game's progress could not be saved on this device.");

// The case being played, as the investigation hands it to the screens that it opens: the pack
// and the running session, which those screens act on.
struct CaseInPlay {
    std::shared_ptr<const CasePack> pack;
    std::shared_ptr<CaseSession> session;
};

// The scene picture of a case: its path in the pack's backgrounds table, or empty.
QString scenePicture(const CasePack& pack, const MysteryCase& mysteryCase);

}  // namespace snoopwick

Q_DECLARE_METATYPE(snoopwick::CaseInPlay)
