#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "mediation/ad_iron_source_settings.h"
#include "mediation/ad_mediation.h"
#include "mediation/iron_source_helper.h"
#include "mediation/iron_source_mediation.h"
#include "standins/ads/banner_strip.h"
#include "standins/ads/local_mediation.h"
#include "standins/ads/local_second_network.h"
#include "support/engine_test.h"
#include "support/stand_in.h"

namespace Zeltor::Mediation {
namespace {

using Services::AdFormat;
using StandIns::AdCard;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MediatedAds : public Testing::EngineTest {
protected:
    // The settings are registered and filled before the mediation is made and initialised, so that
    // it starts with them. The half second at the end leaves time for the first loads, which are
    // requested after a delay of 0.1 s.
    void Start(const std::string& settingsText = R"({"adUnitType": 3})") {
        Engine::Assets::RegisterData(std::make_shared<AdIronSourceSettings>(), AdIronSourceSettings::kPath)
            .Read(Engine::Json::parse(settingsText));
        IronSourceMediation::Instance();
        AdMediation::Init();
        Wait(0.5);
    }

    // Turns a callback into a line of text, such as "failed is closed", with ", no ad" added when
    // no ad record came along. The callback captures the fixture, so it must not be called after
    // the test ends.
    AdCallback Note(const std::string& what) {
        return [this, what](const std::string& text, const std::optional<AdInfo>& ad) {
            answers.push_back(what + " " + text + (ad ? "" : ", no ad"));
        };
    }
    void ShowRewarded() { AdMediation::ShowRewardVideo(Note("completed"), Note("failed")); }
    void ShowInterstitial() { AdMediation::ShowInterstitial(Note("completed"), Note("failed")); }
    void CloseCard() {
        // The card is dereferenced unchecked, so one must be on the screen.
        Engine::Scenes::Find<AdCard>()->Close();
        Step(2);
    }

    StandIns::LocalMediation& sdk = Testing::ProvideStandIn<Services::MediationSdk, StandIns::LocalMediation>();
    StandIns::LocalSecondNetwork& secondNetwork =
        Testing::ProvideStandIn<Services::SecondAdNetwork, StandIns::LocalSecondNetwork>();
    std::vector<std::string> answers;
};

TEST_F(MediatedAds, WithoutAHandlerNothingIsAvailableAndNobodyIsCalled) {
    Start();
    // Destroying the owner takes the handler away; the availability query and the show request
    // below then log one warning each.
    IronSourceMediation::Instance()->Owner().Destroy();
    EXPECT_FALSE(AdMediation::IsInterstitialAvailable());
    ShowRewarded();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_EQ(log.Count("<color=yellow>Zeltor.Mediation.AdMediation does not have any handler, using default handler "
                        "now</color>"),
              2);
}

TEST_F(MediatedAds, BeforeTheStartEveryShowIsRefusedAtOnce) {
    IronSourceMediation::Instance();
    AdMediation::LoadInterstitial();
    AdMediation::HideBanner();
    ShowRewarded();
    ShowInterstitial();
    AdMediation::ShowBanner(Note("completed"), Note("failed"));
    // No frame has run since the requests, so these refusals were given inside the calls
    // themselves.
    EXPECT_THAT(answers, ElementsAre("failed Reward Ad not available, no ad",
                                     "failed Interstitial Ad not available, no ad", "failed bannerAd null, no ad"));
}

TEST_F(MediatedAds, TheSettingsReachBothNetworks) {
    // The unit type is a set of bits: 13 is 1 + 4 + 8 and yields three formats. It lacks the 2
    // that the default of 3 contains, and accordingly no interstitial is requested.
    Start(R"({"androidAppKey": "live", "adUnitType": 13, "useTestSuite": true, "doNotSell": true,
              "useFacebookAd": true, "isLimitedDataUse": true})");
    EXPECT_EQ(sdk.told.appKey, "live");
    EXPECT_THAT(sdk.told.formats, ElementsAre(AdFormat::RewardedVideo, AdFormat::Offerwall, AdFormat::Banner));
    // The child flag is sent as False although the settings text does not mention it.
    EXPECT_THAT(sdk.told.metaData, ElementsAre(Pair("do_not_sell", "True"), Pair("is_child_directed", "False"),
                                               Pair("is_test_suite", "enable")));
    EXPECT_EQ(secondNetwork.told, (Services::DataProcessingOptions{{"LDU"}, 1, 1000}));
    EXPECT_FALSE(log.Has("ISInterstitialAd Request"));
    app->SetPaused(true);
    EXPECT_TRUE(sdk.told.paused);
}

TEST_F(MediatedAds, FailedLoadsAreRetriedAfterGrowingDelaysUntilOneSucceeds) {
    int failures = 0;
    AdMediation::Events().onInterstitialLoadFailed.Add(this, [&] { ++failures; });
    sdk.noFill = true;
    Start();
    // Each round expects no new failure until 0.8 s before the delay is up and exactly one by 0.03
    // s after it. For a delay of 1 that means none after 0.2 s and one after 1.03 s.
    for (const int delay : {1, 2, 5, 10, 20, 32, 64, 64, 128, 128, 256, 256}) {
        const int before = failures;
        Wait(delay - 0.8);
        EXPECT_FALSE(AdMediation::IsInterstitialAvailable());
        ASSERT_EQ(failures, before) << delay;
        Wait(0.83);
        ASSERT_EQ(failures, before + 1) << delay;
    }
    sdk.noFill = false;
    // Long enough for the last retry, 256 s away, to come round and find an ad.
    Wait(257);
    ShowInterstitial();
    Step();
    // One such line is from the start; the second follows the show and proves that the retry count
    // went back to 0 after the long run of failures.
    EXPECT_EQ(log.Count("ISInterstitialAd Request: delay=0.1s, retry=0"), 2);
}

TEST_F(MediatedAds, OfflineNothingIsScheduledUntilTheNextCheck) {
    fake.device->online = false;
    Start();
    EXPECT_FALSE(AdMediation::IsInterstitialAvailable());
    EXPECT_EQ(log.Count("Request failed: No internet available."), 2);

    fake.device->online = true;
    // Being online again does not trigger a load by itself: there is still no ad after one second,
    // but there is one 0.2 s later.
    Wait(1);
    EXPECT_FALSE(AdMediation::IsInterstitialAvailable());
    Wait(0.2);
    EXPECT_TRUE(AdMediation::IsInterstitialAvailable());
}

TEST_F(MediatedAds, AnInterstitialCompletesOnceWhileItIsOnTheScreen) {
    Start();
    int closes = 0;
    AdMediation::Events().onInterstitialClosedEvent.Add(this, [&] { ++closes; });
    ShowInterstitial();
    Wait(1);
    EXPECT_THAT(answers, ElementsAre("completed Default"));
    // The request already has its answer, so neither a repeated success nor a late failure may add
    // another. CloseCard runs the frames in which one would show up.
    sdk.interstitial.onShowSucceeded.Raise({});
    sdk.interstitial.onShowFailed.Raise("late", {});
    EXPECT_EQ(closes, 0);
    CloseCard();
    EXPECT_EQ(answers.size(), 1U);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(AdMediation::IsInterstitialAvailable());
}

TEST_F(MediatedAds, AnInterstitialThatClosesWithoutAWordFails) {
    Start();
    ShowInterstitial();
    // Raised before any frame has run, so the close is the first report on this show.
    sdk.interstitial.onClosed.Raise({});
    Step();
    EXPECT_THAT(answers, ElementsAre("failed is closed"));
}

TEST_F(MediatedAds, AFailedShowIsAnsweredAndTheNextAdFollows) {
    Start();
    sdk.failShow = true;
    ShowInterstitial();
    ShowRewarded();
    // Covers both the answers and the 0.1 s delay before replacement ads are requested.
    Wait(0.3);
    EXPECT_THAT(answers, ElementsAre("failed The ad could not be shown", "failed The ad could not be shown"));
    EXPECT_TRUE(AdMediation::IsInterstitialAvailable());
    EXPECT_TRUE(AdMediation::IsRewardVideoAvailable());
}

TEST_F(MediatedAds, ARewardedAdIsJudgedOnceWhateverTheOrderOfItsReports) {
    // r: reward, c: close, f: show failure, and a dot for a frame.
    const struct {
        std::string reports, answer;
    } cases[] = {
        {"rc", "completed Shop"},         {"cr", "completed Shop"},  {"c.r", "failed is closed"},
        {"c", "failed is closed"},        {"rcc", "completed Shop"}, {"rc.rc.f", "completed Shop"},
        {"f.rc", "failed no connection"},
    };
    // Counts the global event next to the callback: it must be raised once for a completed ad and
    // not at all for a failed one.
    int completions = 0;
    AdMediation::Events().onVideoRewardCompletedEvent.Add(this, [&] { ++completions; });
    Start();
    for (const auto& c : cases) {
        answers.clear();
        completions = 0;
        ShowRewarded();
        Step();
        // Removes the card so that it sends no reports of its own and the letters alone decide the
        // outcome.
        Engine::Scenes::Find<AdCard>()->Owner().Destroy();
        // The verdict on a close waits for the frame. In "cr" the reward arrives before that frame
        // and still counts; in "c.r" the dot settles it as closed and the reward comes too late.
        for (const char report : c.reports) {
            if (report == 'r') sdk.rewarded.onRewarded.Raise("Shop", {});
            if (report == 'c') sdk.rewarded.onClosed.Raise({});
            if (report == 'f') sdk.rewarded.onShowFailed.Raise("no connection", {});
            if (report == '.') Step();
        }
        Step();
        EXPECT_THAT(answers, ElementsAre(c.answer)) << c.reports;
        EXPECT_EQ(completions, c.answer.starts_with("completed") ? 1 : 0) << c.reports;
    }
}

TEST_F(MediatedAds, ASecondRequestIsRefusedUntilTheFirstHasItsAnswer) {
    Start();
    ShowRewarded();
    // Lets the ad run long enough to earn its reward, so that the later close completes it.
    Wait(3.1);
    ShowRewarded();
    ShowInterstitial();
    Engine::Scenes::Find<AdCard>()->Close();
    // The card is closed, but its answer is still to be delivered on a later frame, so this
    // request is refused as well.
    ShowRewarded();
    Wait(5);
    EXPECT_THAT(answers,
                ElementsAre("failed Reward Ad not available, no ad", "failed Interstitial Ad not available, no ad",
                            "failed Reward Ad not available, no ad", "completed Default"));
}

TEST_F(MediatedAds, ACallbackMayAskForTheNextAd) {
    Start();
    // The request made inside the callback is accepted, so the first one must be released before
    // its callback runs. The second card is closed early and gives "failed is closed"; a refusal
    // would have read "not available, no ad".
    AdMediation::ShowRewardVideo([this](const auto&, const auto&) { ShowRewarded(); }, {});
    Wait(3.1);
    CloseCard();
    CloseCard();
    EXPECT_THAT(answers, ElementsAre("failed is closed"));
}

TEST_F(MediatedAds, TheBannerShowsHidesAndGoes) {
    const auto isUp = [] { return Engine::Scenes::Find<StandIns::BannerStrip>() != nullptr; };
    int failures = 0;
    AdMediation::Events().onBannerFailedEvent.Add(this, [&] { ++failures; });
    Start();
    sdk.noFill = true;
    AdMediation::ShowBanner(Note("completed"), Note("failed"));
    Step();
    // An unfilled banner raises the global event but calls neither of the callbacks.
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(answers, IsEmpty());

    sdk.noFill = false;
    AdMediation::ShowBanner(BannerPosition::TOP_LEFT, true, BannerSize::CUSTOM, 320, 50, Note("completed"), {});
    Step();
    // The trailing space comes from Note, which adds the empty text of a banner's success after
    // it.
    EXPECT_THAT(answers, ElementsAre("completed "));
    EXPECT_GT(Engine::Scenes::Find<StandIns::BannerStrip>()->Transform().Position().y, 0);
    AdMediation::HideBanner();
    EXPECT_FALSE(isUp());
    AdMediation::DisplayBanner();
    EXPECT_TRUE(isUp());
    AdMediation::DestroyBanner();
    // After a hide, DisplayBanner brings the strip back; after a destroy there is nothing left to
    // bring back.
    AdMediation::DisplayBanner();
    EXPECT_FALSE(isUp());
}

TEST(AdRecords, PrintAbsentNumbersAsNothingAndLeaveOutTheWholeReport) {
    // The fields are filled by position, so their order matters. The empty braces are the absent
    // lifetime revenue, printed as nothing after its equals sign.
    const Services::AdReport report{"1", "unit", "NL", "A", "seg", "net", "name", "id", 0.25, "bid", {}, "cpm"};
    EXPECT_EQ(IronSourceHelper::Convert(report).ToString(),
              "AdInfo {auctionId='1', adUnit='unit', country='NL', ab='A', segmentName='seg', adNetwork='net', "
              "instanceName='name', instanceId='id', revenue=0.25, precision='bid', lifetimeRevenue=, "
              "encryptedCPM='cpm'}");
    // The last field, "everything", must not appear in the text below.
    EXPECT_EQ(IronSourceHelper::Convert(Services::ImpressionReport{report, "Shop", 7, "everything"}).ToString(),
              "ImpressionData{auctionId='1', adUnit='unit', country='NL', ab='A', segmentName='seg', placement='Shop', "
              "adNetwork='net', instanceName='name', instanceId='id', revenue=0.25, precision='bid', "
              "lifetimeRevenue=, encryptedCPM='cpm', conversionValue=7}");
}

}  // namespace
}  // namespace Zeltor::Mediation
