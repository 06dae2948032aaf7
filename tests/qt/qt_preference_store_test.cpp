/*
 * Runs the Qt preference store against real ini files in temporary folders and checks what
 * survives a reopening and what a failed write or removal leaves behind; a last test draws from
 * the random source. Each store test has its own folder, so no test sees another's keys.
 * Persistence is checked through a second store on the same path, because the first could answer
 * from memory.
 */
#include <gtest/gtest.h>

#include <QString>
#include <filesystem>

#include "platform/qt/qt_preference_store.h"
#include "platform/qt/qt_secure_random.h"
#include "support/temp_dir.h"

namespace snoopwick {
namespace {

QString iniIn(const testing::TempDir& dir) {
    return QString::fromStdString((dir.path() / "prefs.ini").string());
}

}  // namespace

TEST(QtPreferenceStore, KeepsTextsAndBooleansAcrossReopening) {
    testing::TempDir dir;
    // Commas, quotes, backslashes, a leading @, line breaks and emoji: what progress JSON holds.
    const std::string json =
        R"({"nickname":"Zoë 🕵️","clues":{"a":["x, y; z","\"q\" \\ @"]}})";
    {
        // The inner block destroys this store before the next one opens the file, so the checks
        // below go through a store that never saw the writes.
        QtPreferenceStore store(iniIn(dir));
        store.setString("progress_v1", json);
        store.setString("odd", "@line one\nline two");
        store.setBool("onboarded", true);
        store.setBool("flag", false);
    }
    QtPreferenceStore reopened(iniIn(dir));
    EXPECT_EQ(reopened.getString("progress_v1"), json);
    EXPECT_EQ(reopened.getString("odd"), "@line one\nline two");
    EXPECT_EQ(reopened.getBool("onboarded"), true);
    EXPECT_EQ(reopened.getBool("flag"), false);
    // An absent key reads as no value, which stays distinct from the stored false of "flag" above.
    EXPECT_EQ(reopened.getString("absent"), std::nullopt);
    EXPECT_EQ(reopened.getBool("absent"), std::nullopt);

    reopened.remove("progress_v1");
    // The store that removed the key is still alive here, so the removal must show to a newcomer
    // without waiting for a destructor.
    EXPECT_EQ(QtPreferenceStore(iniIn(dir)).getString("progress_v1"), std::nullopt);
}

TEST(QtPreferenceStore, ReportsAWriteThatCannotReachTheDisk) {
    testing::TempDir dir;
    // A plain file stands where the store's folder should be.
    const auto blocker = dir.write("blocker", "not a folder");
    QtPreferenceStore store(QString::fromStdString((blocker / "prefs.ini").string()));

    EXPECT_THROW(store.setString("progress_v1", "{}"), PreferenceWriteError);
    EXPECT_THROW(store.setBool("onboarded", true), PreferenceWriteError);
    // What failed to reach the disk does not linger in memory, for this store or a new one.
    EXPECT_EQ(store.getString("progress_v1"), std::nullopt);
    EXPECT_EQ(store.getBool("onboarded"), std::nullopt);
    EXPECT_EQ(QtPreferenceStore(QString::fromStdString((blocker / "prefs.ini").string()))
                  .getString("progress_v1"),
              std::nullopt);
}

TEST(QtPreferenceStore, KeepsAKeyWhoseRemovalCannotReachTheDisk) {
    testing::TempDir dir;
    const auto folder = dir.path() / "prefs";
    const QString ini = QString::fromStdString((folder / "prefs.ini").string());
    QtPreferenceStore store(ini);
    store.setString("progress_v1", "{}");
    // The store has taken the key by now. Replacing its folder with a plain file makes the next
    // write fail, and a failed removal must leave the key readable.
    std::filesystem::remove_all(folder);
    dir.write("prefs", "now a file");

    EXPECT_THROW(store.remove("progress_v1"), PreferenceWriteError);
    EXPECT_EQ(store.getString("progress_v1"), "{}");
}

TEST(QtSecureRandom, GivesVaryingWords) {
    QtSecureRandom random;
    const auto first = random.nextUint32();
    bool varied = false;
    // Two equal words can come up by chance, so up to eight more draws are compared and one
    // difference is enough.
    for (int i = 0; i < 8 && !varied; ++i) varied = random.nextUint32() != first;
    EXPECT_TRUE(varied);
}

}  // namespace snoopwick
