/*
 * Drives the ads front over an empty screen, with local ad services that can be told to have no
 * ad, to fail to show one or to fail to start. Tests start the ads, ask for some, let game time
 * pass, and compare what is on the screen, which callbacks ran, which errors were logged and which
 * analytics lines were written. Waits add up: the time spent in one step also counts towards the
 * intervals checked later. The last test runs the whole game instead.
 */
#include "game/data/analytics/mq_tracking.h"
#include "game/data/saves/player/ads_save_data.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/hud/stage_layout.h"
#include "mediation/iron_source_mediation.h"
#include "play/game_test.h"
#include "play/play_test.h"
#include "sdk/sdk.h"
#include "standins/ads/local_mediation.h"
#include "standins/ads/local_mobile_ads.h"
#include "support/analytics_file.h"
#include "support/stand_in.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr auto kUnavailable = "Ad unavailable at this time.<br>Please try again later.";
constexpr auto kProblem = "There was a problem showing the ad.<br>Please try again later.";
constexpr auto kCard = "Ad placeholder";
constexpr auto kBanner = "Banner placeholder";

/// The ads front over an empty screen.
void BuildAdsScene(Engine::Scene& scene) {
    BuildCamera(scene);
    BuildPopupLayer(scene);
    scene.AddRoot("Mediation").Add<Zeltor::Mediation::IronSourceMediation>();
    scene.AddRoot("Ads").Add<AdsManager>();
}

void InstallAdsSave() {
    using Zeltor::OtherModules::LocalSaveLoad::LocalSaveLoadConfiguration;
    auto& saves = LocalSaveLoadManager::Instance();
    saves.Setup(Engine::Assets::RegisterData(std::make_shared<LocalSaveLoadConfiguration>()));
    saves.RegisterModule<AdsSaveData>();
    saves.Install();
}

class AdsFront : public PlayTest {
protected:
    AdsFront() {
        game.defineGame = [] {
            return Engine::GameDefinition{
                .scenes = {BuildAdsScene},
                .beforeFirstScene = {Vantor::BeforeFirstScene},
                .afterFirstScene = {Vantor::AfterFirstScene, MQTracking::PreLoad, InstallAdsSave}};
        };
        game.Start();
    }

    static AdsManager& Ads() { return *AdsManager::Instance(); }
    static StandIns::LocalMediation& Mediation() { return StandIn<Services::MediationSdk, StandIns::LocalMediation>(); }
    static StandIns::LocalMobileAds& MobileAds() { return StandIn<Services::MobileAds, StandIns::LocalMobileAds>(); }

    void StartAds() {
        Ads().Preload();
        Ads().InitAdmob();
        game.Wait(0.5);
    }
    // App-open ads are held back in the first run, so tests that need one start the ads, restart
    // and start them again.
    void StartSecondRun() {
        StartAds();
        Restart();
        StartAds();
    }
    // The wait runs while the game is paused, so it is time away.
    void LeaveFor(double seconds) {
        game.SetPaused(true);
        game.Wait(seconds);
        game.SetPaused(false);
    }
    Engine::Action Count() {
        return [this] { ++calls; };
    }
    /// Each as "TYPE PLACEMENT", once the SDK has had time to send them.
    std::vector<std::string> WarehouseAds() {
        // This moves game time on by ten seconds, so checks of intervals that follow a call must
        // allow for it.
        game.Wait(10);
        std::vector<std::string> ads;
        for (const auto& line : AnalyticsLines("warehouse")) {
            const auto& data = line["data"];
            // Lines without adWhere are passed over. dump keeps the JSON quotes, which is why the
            // expected texts contain them.
            if (data.contains("adWhere")) ads.push_back(data["type"].dump() + " " + data["adWhere"].dump());
        }
        return ads;
    }

    int calls = 0;
};

TEST_F(AdsFront, AWatchedAdPaysOnceAndIsReportedEverywhere) {
    StartAds();
    int claims = 0;
    // Adds the calls made so far: a total of 1 means that the event was raised after the reward
    // had been paid. Raised before it, the event would have added 0.
    Ads().OnClaimedRewardVideo.Add(this, [&] { claims += calls; });
    OfferRewardedAd("bonus_medal", Count());
    game.Wait(1.2);
    Shot("ad-rewarded");
    EXPECT_TRUE(Sees("Reward in 2"));
    // A second request while the ad is up is refused with one logged error, and its callback does
    // not run: calls ends at 1.
    Ads().ShowRewardVideo("bonus_medal", Count());
    EXPECT_FALSE(Ads().IsAdAvailable());
    EXPECT_EQ(log.TakeErrors("isShowing"), 1);

    WaitFor("Collect");
    Shot("ad-rewarded-earned");
    // The reward is earned by now, but it is paid only when the ad is closed with Collect.
    EXPECT_EQ(calls, 0);
    Tap("Collect");
    EXPECT_THAT(WarehouseAds(), ElementsAre(R"("Reward" "bonus_medal")"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(claims, 1);
    // ElementsAre makes this the full list in its exact order, so an event that is added, dropped
    // or moved fails here.
    EXPECT_THAT(TrackedEvents("attribution"),
                ElementsAre("ads_reward_load", "ad_inter_load_success", "af_rewarded_show", "ads_reward_show_success",
                            "af_rewarded_displayed", "ad_revenue", "af_rewarded_show", "ads_reward_load",
                            "ads_reward_complete", "Show_rewarded_ads"));
}

TEST_F(AdsFront, AnAdThatIsMissingFailsOrIsClosedEarlyPaysNothing) {
    // Nothing has been loaded before StartAds, so the offer ends in a notice, which is left up for
    // the next check.
    OfferRewardedAd("", Count());
    WaitFor(kUnavailable);
    StartAds();

    // The back key must not reach the notice under the card.
    OfferRewardedAd("", Count(), OnAdFailure::SayNothing);
    game.Press(Engine::Key::Back);
    Tap("CloseAd");
    game.Wait(1);
    // With SayNothing the early close adds no notice of its own; the one seen here is left from
    // the first offer.
    EXPECT_TRUE(Sees(kUnavailable));

    OfferRewardedAd("", Count());
    Tap("CloseAd");
    WaitFor(kProblem);

    Mediation().noFill = true;
    OfferRewardedAd("", Count());
    WaitFor(kUnavailable);

    Mediation().noFill = false;
    Mediation().failShow = true;
    OfferRewardedAd("", Count());
    WaitFor(kProblem);

    EXPECT_THAT(WarehouseAds(), ElementsAre());
    EXPECT_EQ(calls, 0);
    // Of the five offers, three are tracked as failed to show and none as complete.
    EXPECT_THAT(TrackedEvents("product"), Contains("ads_reward_show_fail").Times(3));
    EXPECT_THAT(TrackedEvents("product"), Not(Contains("ads_reward_complete")));
}

TEST_F(AdsFront, InterstitialsAreThreeSecondsApartAndNeverHoldTheCallerUp) {
    StartAds();
    // Only half a second has passed since the start, so no ad is shown, but the callback runs at
    // once.
    ShowInterstitialThen("QuitToHome", Count());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Sees(kCard));

    // 0.5 + 2.5 makes three seconds since the start, so the next interstitial may show.
    game.Wait(2.5);
    ShowInterstitialThen("Complete_Level", Count());
    game.Wait(1);
    Shot("ad-interstitial");
    // The second callback has run although the card is still up.
    EXPECT_EQ(calls, 2);
    game.Tap({20, 20});
    EXPECT_FALSE(Sees(kCard));
    // The gap is counted from the showing, not from the closing: 1 + 1.9 = 2.9 seconds are too
    // few, and the next 0.1 completes the three.
    game.Wait(1.9);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    game.Wait(0.1);
    EXPECT_TRUE(Ads().IsInterstitialReady());

    Mediation().failShow = true;
    // A show that fails still lets the caller go on, and it is not reported to the warehouse.
    ShowInterstitialThen("Daily_Reward", Count());
    EXPECT_THAT(WarehouseAds(), ElementsAre(R"("Interstitial" "Complete_Level")"));
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(TrackedEvents("attribution"), IsSupersetOf({"af_inters_show", "ad_inter_show", "af_inters_displayed"}));
}

TEST_F(AdsFront, RevenueReachesBothTrackersWhenItIsKnown) {
    StartAds();
    Services::ImpressionReport report{{.adUnit = "banner", .adNetwork = "net", .instanceId = "unit"}, "Shop"};
    // The report carries no revenue yet, so neither tracker gets an event.
    Mediation().onImpression.Raise(report);
    EXPECT_THAT(TrackedEvents("attribution"), Not(Contains("ad_revenue")));
    EXPECT_THAT(TrackedEvents("product"), Not(Contains("ad_impression")));

    report.revenue = 0.25;
    Mediation().onImpression.Raise(report);
    // The same impression is written in two forms: here the value is the text "0.25", while the
    // product tracker gets it as a number.
    EXPECT_EQ(AnalyticsLines("attribution").back(), Engine::Json::parse(R"(
        {"event": "ad_revenue", "network": "net", "mediation": 2, "revenue": 0.25, "currency": "USD", "parameters":
            {"ad_platform": "appLovin", "ad_source": "net", "ad_unit_name": "unit", "ad_format": "banner",
             "placement": "Shop", "value": "0.25", "currency": "USD"}})"));
    EXPECT_EQ(AnalyticsLines("product").back(), Engine::Json::parse(R"(
        {"event": "ad_impression", "parameters":
            {"ad_platform": "Ironsource", "ad_source": "net", "ad_unit_name": "unit", "ad_format": "banner",
             "value": 0.25, "currency": "USD"}})"));
}

TEST_F(AdsFront, TheBannerWaitsForItsServiceAndReloadsAfterEveryAnswer) {
    Ads().ForceShowBanner();
    game.Wait(1);
    EXPECT_FALSE(Sees(kBanner));

    // The banner asked for before the start is loaded when the service has started.
    MobileAds().noFill = true;
    StartAds();
    // 0.5 + 19.4 = 19.9 seconds since the start, just short of the twenty after which a failed
    // banner is loaded again. Asking once more at this point must not add a second failure.
    game.Wait(19.4);
    Ads().ForceShowBanner();
    game.Step();
    EXPECT_EQ(log.TakeErrors("vBanner view failed to load"), 1);
    EXPECT_EQ(log.TakeErrors("app open ad failed to load"), 1);
    auto failedRequest = MobileAds().lastBannerRequest.extras;
    EXPECT_EQ(failedRequest["collapsible"], "bottom");

    MobileAds().noFill = false;
    WaitFor(kBanner, 0.3);
    Shot("ad-banner");
    EXPECT_NE(MobileAds().lastBannerRequest.extras, failedRequest);
    // A banner that did load is reloaded after the same interval, and the new one takes the place
    // of the old.
    game.Wait(20.2);
    EXPECT_EQ(log.Count("Banner view loaded an ad"), 2);
    EXPECT_EQ(FindAll(kBanner).size(), 1U);
    Ads().DestroyBanner();
    EXPECT_FALSE(Sees(kBanner));
}

TEST_F(AdsFront, TheAppOpenAdGreetsAReturnFromTheSecondRunOnAtMostEveryTwentySeconds) {
    StartAds();
    // Thirty seconds away would be long enough, but this is still the first run.
    LeaveFor(30);
    EXPECT_FALSE(Sees(kCard));
    EXPECT_EQ(log.TakeErrors("canShowAOA == false"), 1);
    EXPECT_EQ(log.TakeErrors("App open ad is not ready yet."), 1);

    Restart();
    StartAds();
    // Time away counts towards the interval. In each round 0.5 + 18 = 18.5 seconds are too few and
    // two more make 20.5; the second round shows that the count begins again after an ad.
    for (int round = 0; round < 2; ++round) {
        LeaveFor(18);
        EXPECT_FALSE(Sees(kCard));
        LeaveFor(2);
        game.Wait(0.5);
        Shot("ad-app-open");
        Tap("Close ad");
        EXPECT_FALSE(Sees(kCard));
    }
}

TEST_F(AdsFront, NoAppOpenAdCoversAnotherAdOrGreetsTheReturnFromIt) {
    StartSecondRun();
    // Lets the three-second gap before the first interstitial pass.
    game.Wait(3);
    // Both functions take the same arguments, so a member pointer can send each kind of ad through
    // the same steps.
    for (const auto show : {&AdsManager::ShowInterstitial, &AdsManager::ShowRewardVideo}) {
        (Ads().*show)("QuitToHome", {}, {});
        game.Wait(4);
        LeaveFor(30);
        EXPECT_EQ(FindAll(kCard).size(), 1U);
        EXPECT_EQ(log.TakeErrors(), 2);

        // On a phone the ad's own screen sends the game away, and may give it back only after the ad has closed.
        MobileAds().onAppStateChanged.Raise(Services::AppState::Background);
        game.Tap({20, 20});
        game.Step(3);
        MobileAds().onAppStateChanged.Raise(Services::AppState::Foreground);
        game.Step(3);
        EXPECT_FALSE(Sees(kCard));
        EXPECT_EQ(log.TakeErrors("isShowing"), 1);
        EXPECT_EQ(log.TakeErrors("App open ad is not ready yet."), 1);
    }
    EXPECT_FALSE(log.Has("Showing app open ad."));
    // The next ordinary return is greeted again, so an ad blocks the app-open ad just for the
    // return from itself.
    LeaveFor(30);
    EXPECT_TRUE(Sees(kCard));
    EXPECT_TRUE(log.Has("Showing app open ad."));
}

TEST_F(AdsFront, AnAppOpenAdThatFailsToOpenIsReplacedButAFailedLoadIsNot) {
    StartSecondRun();
    MobileAds().failShow = true;
    MobileAds().noFill = true;
    // The show fails, the callback runs all the same, and the replacement is asked for but fails
    // to load.
    Ads().ShowAppOpenAd(Count());
    game.Wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.TakeErrors("failed to open full screen content"), 1);
    EXPECT_EQ(log.TakeErrors("app open ad failed to load"), 1);

    MobileAds().noFill = false;
    // Even a minute later no new load has been tried. With no ad at hand the callback is not run,
    // so calls stays 1.
    game.Wait(60);
    Ads().ShowAppOpenAd(Count());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.TakeErrors("appOpenAd == null"), 1);
    EXPECT_EQ(log.TakeErrors("App open ad is not ready yet."), 1);
}

TEST_F(AdsFront, AServiceThatFailedToStartShowsNothing) {
    MobileAds().failStart = true;
    StartAds();
    Ads().ForceShowBanner();
    LeaveFor(30);
    EXPECT_THAT(VisibleTexts(), ElementsAre());
}

using AdsInTheGame = GameTest;

TEST_F(AdsInTheGame, TheBannerComesOnceTheNetworkIsBackAfterAnOfflineStart) {
    StartAtHome();
    game.Device().online = false;
    // Home is up before the mobile-ads service has started, which waits for the remote configuration.
    RestartToHome();
    game.Wait(30);
    EXPECT_FALSE(Sees(kBanner));

    game.Device().online = true;
    // One retry interval of twenty seconds, with a little to spare.
    WaitFor(kBanner, 20.1);
    game.Wait(60);
    EXPECT_EQ(FindAll(kBanner).size(), 1U);
    EXPECT_GE(log.TakeErrors("No network connection"), 1);
    // Taken without a check of the result, since the number of these errors does not matter here.
    log.TakeErrors("Cannot reach");
}

}  // namespace
}  // namespace Testing
