/*
 * Checks the update popup, which compares the app's version with a remote minimum and a remote
 * target. Below the minimum the player can only update; below the target the popup can be
 * dismissed. StartWith fixes the version at 1.9.3 and starts the SDK with the given limits, and
 * the fake device records the addresses that the Update button opens.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/events/event_system.h"
#include "sdk/forceupdate/core_popup_force_update.h"
#include "support/dialog_buttons.h"
#include "support/sdk_test.h"

namespace {

using Testing::FindDialogButton;

class ForceUpdate : public Testing::SdkTest {
protected:
    void StartWith(const std::string& minimum, const std::string& target, const std::string& storeUrl = "") {
        settings.version = "1.9.3";
        SetRemoteValues({{"v_core_popupUpdate_minVersion_android", minimum},
                         {"v_core_popupUpdate_targetVersion_android", target},
                         {"v_core_popupUpdate_url_store_android", storeUrl}});
        Start();
        Wait(1);
    }
    void TapButton(const std::string& caption) {
        ASSERT_TRUE(FindDialogButton(caption));
        Tap(FindDialogButton(caption)->RectTransform());
    }
    // Probes a point close to the corner, away from any dialog in the middle, so a hit means that
    // something lies over the whole screen.
    static bool CoversTheGame() { return Engine::EventSystem::Current().HitAt({2, 2}); }
};

TEST(CompareVersion, GoesByTheNumbersThatBothHave) {
    using Case = std::tuple<const char*, const char*, int>;
    // Parts compare as numbers, so 1.10 is above 1.9.3 because 10 > 9. Parts that one side lacks
    // are ignored, which makes 1.2 equal to 1.2.5. A part that is no number, or too large for one,
    // ranks below any number here, but "2.x" still beats "1.0" since the first part decides.
    for (const auto& [first, second, expected] : {Case{"1.10", "1.9.3", 1},
                                                  {"1.2.0", "1.2.1", -1},
                                                  {"1.2", "1.2.5", 0},
                                                  {"", "1.0", -1},
                                                  {"1.x", "1.0", -1},
                                                  {"2.x", "1.0", 1},
                                                  {"99999999999", "1", -1}}) {
        EXPECT_EQ(CorePopupForceUpdate::CompareVersion(first, second), expected) << first << " " << second;
    }
}

TEST_F(ForceUpdate, BelowTheMinimumThereIsNoWayPast) {
    StartWith("1.10", "2.0");
    EXPECT_FALSE(FindDialogButton("Later"));
    // The popup has to react even when the game has switched its event system off; otherwise the
    // player would be stuck behind it.
    Engine::EventSystem::Current().SetEnabled(false);
    TapButton("Update");
    EXPECT_THAT(fake.device->openedUrls, testing::ElementsAre("market://details?id=com.mosaiq.game"));
    // Opening the store does not close the popup, so returning without an update leads nowhere.
    EXPECT_TRUE(CoversTheGame());
}

TEST_F(ForceUpdate, BelowTheTargetThePlayerMayPutItOffInTheirOwnLanguage) {
    // The version equals the target, and equal is not below, so no popup appears.
    StartWith("1.9", "1.9.3");
    EXPECT_FALSE(CoversTheGame());

    // A language without a translation falls back to English.
    for (const auto& [language, later] : {std::pair{"French", "Plus tard"}, {"Klingon", "Later"}}) {
        fake.device->info.language = language;
        StartWith("", "2.0");
        TapButton(later);
        EXPECT_FALSE(CoversTheGame());
    }
}

TEST_F(ForceUpdate, OpensOnlyWebAndStoreAddresses) {
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)//https://", "https://a.example\nb",
                            "https://store.example/?id=1&x=2"}) {
        StartWith("2.0", "", url);
        TapButton("Update");
    }
    EXPECT_THAT(fake.device->openedUrls, testing::ElementsAre("https://store.example/?id=1&x=2"));
    EXPECT_EQ(log.TakeErrors("Not a store address"), 4);
}

}  // namespace
