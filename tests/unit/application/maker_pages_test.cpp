/*
 * Checks the addresses of the maker's web pages and what the user is told when one cannot be
 * opened.
 */
#include <gtest/gtest.h>

#include "application/maker_pages.h"
#include "core/app_config.h"
#include "support/fake_browser.h"
#include "support/recording_screen.h"

namespace snoopwick {
namespace {

using Toast = testing::RecordingScreen::Toast;

TEST(MakerPages, AreUnderTheBuildsWebSite) {
    // The expected addresses start from the configured site, so only the paths are pinned here.
    const std::string site(config::kWebsite);
    EXPECT_EQ(supportPageAddress(), site + "/contact");
    EXPECT_EQ(privacyPageAddress(), site + "/apps/snoopwick/privacy");
}

TEST(MakerPages, APageThatNoBrowserTakesIsReportedWithItsAddress) {
    testing::FakeBrowser browser;
    testing::RecordingScreen screen;
    openExternal(browser.opener(), "https://brambleworks.example/contact", screen);
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://brambleworks.example/contact"});
    EXPECT_TRUE(screen.toasts.empty());

    // Two kinds of failure follow: an opener that refuses and an empty opener that has nothing to
    // call. Both must give an error toast with the full address, and since the successful opening
    // left no toast, the list holds exactly these two.
    browser.refuse = true;
    openExternal(browser.opener(), "https://brambleworks.example/contact", screen);
    openExternal(BrowserOpener{}, "https://brambleworks.example/apps/snoopwick/privacy", screen);
    EXPECT_EQ(screen.toasts,
              (std::vector<Toast>{
                  {"Could not open https://brambleworks.example/contact", true},
                  {"Could not open https://brambleworks.example/apps/snoopwick/privacy", true}}));
}

}  // namespace
}  // namespace snoopwick
