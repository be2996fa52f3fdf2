#pragma once

#include <cstdint>
#include <string>

#include "modules/inventory/inventory_events.h"
#include "tracking/parameter_builder.h"

/// The words for the modes in the analytics.
namespace Mosaiq::ModeWord {

constexpr auto kNormal = "normal";
constexpr auto kHard = "hard";
constexpr auto kMedal = "medal";
constexpr auto kExclusive = "exclusive";
constexpr auto kAlbum = "album";
constexpr auto kPicture = "picture";
constexpr auto kDaily = "daily";

}  // namespace Mosaiq::ModeWord

/// Forms every event that the game sends to the two trackers. Dashboards rely on each name as it is spelled here.
/// Map indices count from 0, and the events number them from 1.
namespace Mosaiq::MQTracking {

using Parameters = Zeltor::Tracking::ParameterBuilder;

/// Starts the trackers, and from then on reports the medals that the player earns.
void PreLoad();
void OnAddItemInventory(const Zeltor::OtherModules::Inventory::EventKey::OnAddItemInventory& param);

void LogFirebase(const std::string& eventName, const Parameters& parameters = {});
void LogAppsflyer(const std::string& eventName, const Parameters& parameters = {});
/// To both.
void LogEvent(const std::string& eventName, const Parameters& parameters = {});

void LogLevelStart(int mapIndex, const std::string& modeplay);
void LogLevelStart1(int mapIndex, const std::string& mode);
void LogLevelUnlock(int mapIndex, const std::string& mode);
void LogLevelWin(int mapIndex, const std::string& mode);
void LogLevelLose(int mapIndex, const std::string& mode);
void LogReplayMap(int mapIndex);
void LogLevelComplete(int mapIndex, const std::string& modeplay);
void LogLevelAchieved(int levelIndex, const std::string& modeplay, int score, bool replay);

void LogCheckpointMapNormal(int mapIndex);
void LogCheckpointMapHard(int mapIndex);
void LogCheckpointMapDaily(int mapIndex);
void LogCheckpointMapAlbum(int mapIndex);
void LogCheckpointMapExclusive(int mapIndex);

// These two reach the data warehouse too.
void LogEarnVirtualCurrency(int id, const std::string& itemName, std::int64_t value, const std::string& source);
void LogSpendVirtualCurrency(const std::string& itemName, std::int64_t value, const std::string& boughtItemName,
                             const std::string& source);

void LogCallShowInter();
void LogAdInterLoadSuccess();
void LogAdsInterLoadFail();
void LogAdInterClick();
void LogAdInterShow();

void LogCallShowReward();
void LogAdsRewardLoad();
void LogAdsRewardClick();
void LogAdsRewardShowSuccess();
void LogAdsRewardShowFail();
void LogAdsRewardComplete();
void LogShowRewardAds(const std::string& placement);

}  // namespace Mosaiq::MQTracking
