/*
 * Sends tracking calls one at a time and compares the lines they leave, then checks which items
 * count as currency and how the app's version is compared. The event tests launch first, since the
 * launch installs the recording trackers they read from.
 */
#include "game/data/analytics/mq_tracking.h"
#include "game/data/analytics/remote_vantor.h"
#include "game_data_test.h"

namespace Mosaiq {
namespace {

using namespace MQTracking;
using GameAnalytics = Testing::GameDataTest;

TEST_F(GameAnalytics, EachEventHasItsNameAndItsRoute) {
    Launch();
    // Level arguments count from 0 and are reported from 1, so 9 becomes level_10 and 99 becomes
    // hard_100. The four af_ events go to attribution alone; two of them accompany an event sent
    // to both trackers.
    for (const auto& [send, expected] : std::vector<std::pair<Engine::Action, Lines>>{
             {[] { LogLevelLose(9, "hard"); }, {"Level lose=level_10_hard_lose"}},
             {[] { LogCheckpointMapHard(99); }, {"checkpoint_map_hard_100"}},
             {[] { LogShowRewardAds("shop"); }, {"Show_rewarded_ads placement=shop"}},
             {LogCallShowInter, {"attribution: af_inters_show"}},
             {LogAdInterLoadSuccess, {"ad_inter_load_success"}},
             {LogAdsInterLoadFail, {"ad_inter_load_fail"}},
             {LogAdInterClick, {"ad_inter_click"}},
             {LogAdInterShow, {"ad_inter_show", "attribution: af_inters_displayed"}},
             {LogCallShowReward, {"attribution: af_rewarded_show"}},
             {LogAdsRewardLoad, {"ads_reward_load"}},
             {LogAdsRewardClick, {"ads_reward_click"}},
             {LogAdsRewardShowSuccess, {"ads_reward_show_success", "attribution: af_rewarded_displayed"}},
             {LogAdsRewardShowFail, {"ads_reward_show_fail"}},
             {LogAdsRewardComplete, {"ads_reward_complete"}},
         }) {
        send();
        EXPECT_EQ(TakeEvents(), expected);
    }
}

TEST_F(GameAnalytics, OnlyMedalsCountAsCurrency) {
    Launch();
    // Item 11 is no medal and leaves no line; the 10 medals account for both.
    Give(11, 4);
    Give(1, 10);
    EXPECT_EQ(TakeEvents(),
              (Lines{"earn_virtual_currency virtual_currency_name=medal value=10 source=test", "warehouse"}));
    EXPECT_TRUE(log.Has(R"(ResourceLog ["Source","medal","1","medal",10])"));

    LogSpendVirtualCurrency("Medal", 7, "unlock_map", "list_map");
    EXPECT_TRUE(log.Has(R"(ResourceLog ["Sink","Medal","unlock_map","Medal",7])"));
}

TEST_F(GameAnalytics, VersionsAreComparedAsText) {
    // As text, "1.0.26" sorts before "1.0.9", because '2' is less than '9'.
    for (const auto& [version, line] : {std::pair{"1.0.26", "myVer is lesster\n"}, {"2.0.0", "myVer is greater\n"}}) {
        settings.version = version;
        Restart();
        // Capturing starts after the restart, so output from the restart does not mix with the
        // line compared.
        testing::internal::CaptureStdout();
        RemoteVantor::UpdatePlatformVersion();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
    }
}

}  // namespace
}  // namespace Mosaiq
