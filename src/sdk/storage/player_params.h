#pragma once

#include <string>

#include "engine/core/date_time.h"

/// What every record and every remote-config request says about the player. Any thread.
namespace Vantor::PlayerParams {

/// The device's id, unless another was set.
std::string AccountID();
void SetAccountID(const std::string& value);
Engine::DateTime FirstLoginDate();
void SetFirstLoginDate(Engine::DateTime value);

int MaxPassedLevel();
/// It only ever grows.
void SetMaxPassedLevel(int value);

int InterstitialAdCount();
void SetInterstitialAdCount(int value);
int RewardAdCount();
void SetRewardAdCount(int value);

/// One more in each run that asks for it.
int SessionId();

// Both are "" until there is a test, and then stay as they were first read for the rest of the run.
std::string AbTestingVariable();
/// "color:blue_speed:2".
std::string AbTestingValue();

}  // namespace Vantor::PlayerParams
