/*
 * Reports gameplay, currency and advertising events to analytics. Most functions build a name and
 * parameters and pass them to LogEvent, which sends the same event to Firebase and AppsFlyer; a
 * few advertising events go to AppsFlyer alone, and currency changes are also written to the
 * DWHLog. Map and level indices come in counted from 0 and go out counted from 1. PreLoad prepares
 * both trackers and subscribes to inventory additions.
 */
#include "game/data/analytics/mq_tracking.h"

#include <fmt/core.h>

#include "base/events/event_dispatcher.h"
#include "game/data/items/items.h"
#include "sdk/analytics/dwh_log.h"
#include "tracking/zelt_appsflyer_tracking.h"
#include "tracking/zelt_firebase_tracking.h"

namespace Mosaiq::MQTracking {
namespace {

using std::string;
using Vantor::DWHLog;
using Vantor::FlowType;
using Zeltor::Tracking::ZeltAppsflyerTracking;
using Zeltor::Tracking::ZeltFirebaseTracking;

// Index 0 becomes "01" and 9 becomes "10". Two digits are a minimum, so 99 becomes "100".
string PaddedNumber(int mapIndex) {
    return fmt::format("{:02}", mapIndex + 1);
}

void LogLevelAndMode(const string& eventName, int mapIndex, const string& modeplay) {
    LogEvent(eventName, Parameters::Create().Add("level", PaddedNumber(mapIndex)).Add("modeplay", modeplay));
}

// The step is both the parameter's key and the end of its value: index 4, mode "daily" and step
// "win" send win = "level_5_daily_win". The number is not padded here.
void LogLevelStep(const string& step, int mapIndex, const string& mode) {
    LogEvent("Level", Parameters::Create().Add(step, fmt::format("level_{}_{}_{}", mapIndex + 1, mode, step)));
}

// Mode and number are part of the event name, so each map has an event of its own, without
// parameters. Index 4 gives a name that ends in "_05".
void LogCheckpoint(const string& mode, int mapIndex) {
    LogEvent(fmt::format("checkpoint_map_{}_{}", mode, PaddedNumber(mapIndex)));
}

// The part that earning and spending share; each caller adds its own parameters to it.
Parameters Currency(const string& itemName, std::int64_t value) {
    return Parameters::Create().Add("virtual_currency_name", itemName).Add("value", value);
}

}  // namespace

void PreLoad() {
    ZeltFirebaseTracking::Instance().Preload();
    ZeltAppsflyerTracking::Instance()->Preload();
    // This subscription is what turns inventory additions into currency events; nothing else in
    // this file calls the handler.
    Zeltor::Base::EventDispatcher::Instance().AddListener<Inventory::EventKey::OnAddItemInventory>(OnAddItemInventory);
}

void OnAddItemInventory(const Inventory::EventKey::OnAddItemInventory& param) {
    // Medals are the only item reported as currency from the inventory; additions of other items
    // are ignored.
    if (param.id != ItemInventoryConstantID::MEDAL_ID) return;
    LogEarnVirtualCurrency(param.id, param.name, param.value, param.source);
}

void LogFirebase(const string& eventName, const Parameters& parameters) {
    ZeltFirebaseTracking::Instance().LogEvent(eventName, parameters);
}

void LogAppsflyer(const string& eventName, const Parameters& parameters) {
    ZeltAppsflyerTracking::Instance()->LogEvent(eventName, parameters);
}

// Anything sent through here reaches both services, so a function that also calls LogAppsflyer
// gives AppsFlyer a second event.
void LogEvent(const string& eventName, const Parameters& parameters) {
    LogFirebase(eventName, parameters);
    LogAppsflyer(eventName, parameters);
}

void LogLevelStart(int mapIndex, const string& modeplay) {
    LogLevelAndMode("level_start", mapIndex, modeplay);
}

// Not interchangeable with LogLevelStart: this one sends the event "Level" with a "start"
// parameter, the other sends "level_start" with the level and mode as separate parameters.
void LogLevelStart1(int mapIndex, const string& mode) {
    LogLevelStep("start", mapIndex, mode);
}

void LogLevelUnlock(int mapIndex, const string& mode) {
    LogLevelStep("unlock", mapIndex, mode);
}

void LogLevelWin(int mapIndex, const string& mode) {
    LogLevelStep("win", mapIndex, mode);
}

void LogLevelLose(int mapIndex, const string& mode) {
    LogLevelStep("lose", mapIndex, mode);
}

// Index 4 sends replay_lose = "level_5_replay"; the mode is not recorded.
void LogReplayMap(int mapIndex) {
    LogEvent("Replay_map", Parameters::Create().Add("replay_lose", fmt::format("level_{}_replay", mapIndex + 1)));
}

void LogLevelComplete(int mapIndex, const string& modeplay) {
    LogLevelAndMode("level_complete", mapIndex, modeplay);
}

// Here the level is sent as a plain number, so index 4 gives 5 and not "05".
void LogLevelAchieved(int levelIndex, const string& modeplay, int score, bool replay) {
    LogEvent("af_level_achieved", Parameters::Create()
                                      .Add("af_level", levelIndex + 1)
                                      .Add("af_modeplay", modeplay)
                                      .Add("af_score", score)
                                      .Add("af_replay", replay));
}

// This and the four functions below differ only in the mode word that goes into the event name.
void LogCheckpointMapNormal(int mapIndex) {
    LogCheckpoint(ModeWord::kNormal, mapIndex);
}

void LogCheckpointMapHard(int mapIndex) {
    LogCheckpoint(ModeWord::kHard, mapIndex);
}

void LogCheckpointMapDaily(int mapIndex) {
    LogCheckpoint(ModeWord::kDaily, mapIndex);
}

void LogCheckpointMapAlbum(int mapIndex) {
    LogCheckpoint(ModeWord::kAlbum, mapIndex);
}

void LogCheckpointMapExclusive(int mapIndex) {
    LogCheckpoint(ModeWord::kExclusive, mapIndex);
}

void LogEarnVirtualCurrency(int id, const string& itemName, std::int64_t value, const string& source) {
    LogEvent("earn_virtual_currency", Currency(itemName, value).Add("source", source));
    // The id identifies the item here, while `source` goes only to the event above and is not part
    // of this record.
    DWHLog::Log().ResourceLog(FlowType::Source, itemName, std::to_string(id), itemName, value);
}

void LogSpendVirtualCurrency(const string& itemName, std::int64_t value, const string& boughtItemName,
                             const string& source) {
    LogEvent("spend_virtual_currency",
             Currency(itemName, value).Add("item_name", boughtItemName).Add("source", source));
    // The flow type marks this as spending; the value is passed on with the sign it came with. The
    // bought item stands where earning puts the id.
    DWHLog::Log().ResourceLog(FlowType::Sink, itemName, boughtItemName, itemName, value);
}

// Sent to AppsFlyer only, as the call to show an ad; LogAdInterShow reports the display itself.
void LogCallShowInter() {
    LogAppsflyer("af_inters_show");
}

void LogAdInterLoadSuccess() {
    LogEvent("ad_inter_load_success");
}

void LogAdsInterLoadFail() {
    LogEvent("ad_inter_load_fail");
}

void LogAdInterClick() {
    LogEvent("ad_inter_click");
}

// Firebase gets one event from this and AppsFlyer two, under different names.
void LogAdInterShow() {
    LogEvent("ad_inter_show");
    LogAppsflyer("af_inters_displayed");
}

void LogCallShowReward() {
    LogAppsflyer("af_rewarded_show");
}

void LogAdsRewardLoad() {
    LogEvent("ads_reward_load");
}

void LogAdsRewardClick() {
    LogEvent("ads_reward_click");
}

// Like LogAdInterShow, this adds a second event for AppsFlyer alone; a failed show sends only the
// common one.
void LogAdsRewardShowSuccess() {
    LogEvent("ads_reward_show_success");
    LogAppsflyer("af_rewarded_displayed");
}

void LogAdsRewardShowFail() {
    LogEvent("ads_reward_show_fail");
}

void LogAdsRewardComplete() {
    LogEvent("ads_reward_complete");
}

// The only advertising event here with a parameter: it tells from which placement the ad was
// shown.
void LogShowRewardAds(const string& placement) {
    LogEvent("Show_rewarded_ads", Parameters::Create().Add("placement", placement));
}

}  // namespace Mosaiq::MQTracking
