/*
 * Pins down which names inside a pack count as safe relative paths, with one list that must pass
 * and one that must fail. The two lists meet at the length limits, so moving a limit by one
 * character breaks a test.
 */
#include <gtest/gtest.h>

#include "data/packs/safe_relative_path.h"

namespace snoopwick {

TEST(SafeRelativePath, AcceptsOrdinaryPackNames) {
    // The last four only resemble Windows device names: a longer word, a two-digit port or a
    // missing digit must not be refused.
    for (const char* name :
         {"manifest.json", "My Case 1.json", "cases/case_001.json", "a/b/c-d_e.f.png",
          "console.json", "com10.txt", "lpt.txt", "auxiliary/x.json"}) {
        EXPECT_TRUE(isSafeRelativePath(name)) << name;
    }
    EXPECT_TRUE(isSafeRelativePath(std::string(81, 'a')));
    // Three segments and two slashes: 80 + 1 + 80 + 1 + 78 = 240 characters, the longest path that
    // passes.
    EXPECT_TRUE(isSafeRelativePath(std::string(80, 'a') + "/" + std::string(80, 'b') + "/" +
                                   std::string(78, 'c')));
}

TEST(SafeRelativePath, RefusesNamesThatEscapeOrMisbehave) {
    // One more than the 81 characters accepted above for a single segment.
    const std::string longSegment(82, 'a');
    // One character over the limit, at 241, while each segment alone is short enough.
    const std::string longPath =
        std::string(80, 'a') + "/" + std::string(80, 'b') + "/" + std::string(79, 'c');
    for (const std::string& name :
         {std::string(), std::string("/b.json"), std::string("a/../b.json"),
          std::string("../b.json"), std::string("./b.json"), std::string("a//b.json"),
          std::string("a/"), std::string("a\\b.json"), std::string("c:b.json"),
          std::string(".hidden"), std::string("_x.json"), std::string("-x.json"),
          std::string("caf\xc3\xa9.json"), std::string("a*b.json"), longSegment, longPath,
          // Windows devices, with or without an extension, in any letter case
          std::string("CON"), std::string("con.json"), std::string("images/Nul.png"),
          std::string("aux.tar.json"), std::string("PRN .txt"), std::string("COM1.txt"),
          std::string("lpt9"),
          // Windows drops a trailing dot or blank, so two names would meet
          std::string("notes."), std::string("folder /x.json"), std::string("images./x.png")}) {
        EXPECT_FALSE(isSafeRelativePath(name)) << name;
    }
}

}  // namespace snoopwick
