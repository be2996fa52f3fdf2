/*
 * Keeps the account id, first login date, level and ad counts in `VData`, which does its own
 * locking. The session number and the A/B test texts are also held in memory once they have a
 * value, so that they stay the same until the run ends.
 */
#include "sdk/storage/player_params.h"

#include <algorithm>
#include <mutex>

#include "sdk/core/v_device_info.h"
#include "sdk/remoteconfig/vantor_config.h"
#include "sdk/storage/v_data.h"

namespace Vantor::PlayerParams {
namespace {

// These keys find values saved by earlier runs; under a changed key the old value would count as
// missing.
constexpr const char* AccountIDKey = "Analytic_SDK_Data_Account_ID_Key";
constexpr const char* FirstLoginDateKey = "Analytic_SDK_Data_First_Login_Date";
constexpr const char* MaxLevelKey = "Analytic_SDK_Data_Max_Level";
constexpr const char* InterstitialCountKey = "Analytic_SDK_Data_Interstitial_Ad_Count";
constexpr const char* RewardCountKey = "Analytic_SDK_Data_Reward_Ad_Count";
constexpr const char* SessionIDKey = "Session_Count";

struct FixedForThisRun {
    std::mutex mutex;
    std::optional<int> _sessionId;
    std::optional<std::string> _abTestVariable;
    std::optional<std::string> _abTestValue;
};

/// Asks `find` until it has given a value once.
template <class T, class Find>
T FirstFound(std::optional<T> FixedForThisRun::*field, Find find) {
    auto& fixed = Engine::Global<FixedForThisRun>();
    // Held while `find` runs, so two threads asking at once count one session, not two. `find`
    // must not call `FirstFound` itself, since the mutex is not recursive.
    const std::scoped_lock lock(fixed.mutex);
    // An empty result is not kept: the caller gets `T()` and the next call asks again.
    if (!(fixed.*field)) fixed.*field = find();
    return (fixed.*field).value_or(T());
}

std::optional<std::string> DescribeTestedValues() {
    // Stays without a value when there are no entries, as "" would count as found and be kept.
    std::optional<std::string> text;
    for (const ConfigObject& entry : VantorConfig::TestingConfigs()) {
        text = (text ? *text + "_" : "") + entry.Name + ":" + entry.Value.ToString();
    }
    return text;
}

}  // namespace

std::string AccountID() {
    // The default is returned but not stored, so the device's id applies until another is set.
    return VData::Instance().GetOrDefault(AccountIDKey, VDeviceInfo::Current().DeviceId);
}

void SetAccountID(const std::string& value) {
    VData::Instance().Save(AccountIDKey, value);
}

Engine::DateTime FirstLoginDate() {
    return VData::Instance().GetOrDefault(FirstLoginDateKey, VDeviceInfo::Current().FirstLogInDateTime);
}

void SetFirstLoginDate(Engine::DateTime value) {
    VData::Instance().Save(FirstLoginDateKey, value);
}

int MaxPassedLevel() {
    return VData::Instance().GetOrSet(MaxLevelKey, 0);
}

void SetMaxPassedLevel(int value) {
    // Compares under the key's lock, so concurrent calls cannot lower it: with 7 stored, a 5
    // leaves 7.
    VData::Instance().Compute<int>(MaxLevelKey, [value](auto stored) { return std::max(stored.value_or(0), value); });
}

int InterstitialAdCount() {
    return VData::Instance().GetOrSet(InterstitialCountKey, 0);
}

void SetInterstitialAdCount(int value) {
    VData::Instance().Save(InterstitialCountKey, value);
}

int RewardAdCount() {
    return VData::Instance().GetOrSet(RewardCountKey, 0);
}

void SetRewardAdCount(int value) {
    VData::Instance().Save(RewardCountKey, value);
}

int SessionId() {
    return FirstFound(&FixedForThisRun::_sessionId, [] {
        // Gives 1 when nothing is stored, and 5 after a stored 4. Each call counts up, hence the
        // value held by `FirstFound`.
        return VData::Instance().Compute<int>(SessionIDKey, [](auto count) { return count.value_or(0) + 1; });
    });
}

std::string AbTestingVariable() {
    return FirstFound(&FixedForThisRun::_abTestVariable, VantorConfig::RunningAbTesting);
}

std::string AbTestingValue() {
    return FirstFound(&FixedForThisRun::_abTestValue, DescribeTestedValues);
}

}  // namespace Vantor::PlayerParams
