/*
 * Runs the file dialogs in an offscreen window and answers them as a user would, by accepting or
 * rejecting. Each test asks for a file with a callback, finds the dialog among the window's
 * children, checks its name filter and then waits for the callback. A chosen file arrives as a
 * path, a cancelled dialog as an empty optional.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QUrl>

#include "app/quick_file_dialogs.h"
#include "support/qml_harness.h"
#include "support/qt_wait.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

// The dialog that QuickFileDialogs made in the harness's window, once it is there.
QObject* shownDialog(testing::QmlHarness& harness) {
    // Stays null when the wait runs out, so callers assert on the result before using it.
    QObject* found = nullptr;
    testing::waitUntil([&] {
        for (QObject* child : harness.window().children()) {
            // Matched by class name, as Qt keeps this class in its private headers.
            if (child->inherits("QQuickFileDialog")) found = child;
        }
        return found != nullptr;
    });
    return found;
}

// Qt's own dialog, drawn in the window where the platform has none (offscreen here).
TEST(QuickFileDialogs, ASaveDialogSuggestsTheNameAndAnswersTheChosenFile) {
    testing::QmlHarness harness;
    testing::TempDir folder;
    QuickFileDialogs dialogs(harness.engine(), harness.window(),
                             QString::fromStdU16String(folder.path().u16string()));
    // The outer optional tells whether the callback has run, the inner one whether a file was
    // chosen. A cancelled dialog can so be told from one not yet answered.
    std::optional<std::optional<FileDialogs::Path>> answer;
    dialogs.chooseFileToSave("snoopwick-backup-2024-06-01.json", {"Snoopwick backups", "json"},
                             [&](std::optional<FileDialogs::Path> file) { answer = file; });

    QObject* dialog = shownDialog(harness);
    ASSERT_NE(dialog, nullptr);
    // The label and the bare extension are joined into Qt's filter form: "Snoopwick backups" and
    // "json" give "Snoopwick backups (*.json)".
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList{QStringLiteral("Snoopwick backups (*.json)")});
    EXPECT_TRUE(testing::waitUntil([&] {
        const QQuickItem* name = testing::findItem(harness.window().contentItem(),
                                                   QStringLiteral("fileNameTextField"));
        return name && name->isVisible() &&
               name->property("text").toString() == "snoopwick-backup-2024-06-01.json";
    })) << "the file name field shows the suggested name";

    // Called by name through the meta-object, since the dialog is known here as a plain QObject.
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(testing::waitUntil([&] { return answer.has_value(); }));
    // The start folder and the suggested name together make the path. An empty inner optional
    // would compare unequal, not throw.
    EXPECT_EQ(*answer, folder.path() / "snoopwick-backup-2024-06-01.json");
}

TEST(QuickFileDialogs, ACancelledOpenDialogAnswersNone) {
    testing::QmlHarness harness;
    testing::TempDir folder;
    QuickFileDialogs dialogs(harness.engine(), harness.window(),
                             QString::fromStdU16String(folder.path().u16string()));
    std::optional<std::optional<FileDialogs::Path>> answer;
    dialogs.chooseFileToOpen({"Investigation Packs", "zip"},
                             [&](std::optional<FileDialogs::Path> file) { answer = file; });
    QObject* dialog = shownDialog(harness);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList{QStringLiteral("Investigation Packs (*.zip)")});

    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(testing::waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->has_value());
    // Becomes null when the dialog is destroyed, where the plain pointer would dangle.
    QPointer<QObject> gone(dialog);
    // Without a running event loop, deleteLater() waits for deferred deletes to be sent.
    EXPECT_TRUE(testing::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone.isNull();
    })) << "the dialog goes once answered";
}

}  // namespace
}  // namespace snoopwick
