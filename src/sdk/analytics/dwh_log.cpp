/*
 * Turns a game's calls into records. Most calls go through Record, which writes a log line at once
 * and leaves a function with MessageSender that builds the message later. Resource flows go to
 * ResourceCounter to be summed instead. The ILog overloads at the top only convert seconds or
 * store the highest passed level, and then call the virtual method that does the work.
 */
#include "sdk/analytics/dwh_log.h"

#include <nlohmann/json.hpp>

#include "sdk/analytics/counters/resource_counter.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/analytics/messages/action_log.h"
#include "sdk/analytics/messages/plain_logs.h"
#include "sdk/analytics/messages/progress_logs.h"
#include "sdk/core/v_time.h"
#include "sdk/core/vantor_log.h"
#include "sdk/storage/json_text.h"
#include "sdk/storage/player_params.h"

namespace Vantor {
namespace {

using Engine::TimeSpan;
using std::string;

// Enums are logged by name, like the records themselves. An enum without a NameOf overload does
// not compile here.
template <class Argument>
Engine::Json Describe(const Argument& argument) {
    if constexpr (std::is_enum_v<Argument>) {
        return NameOf(argument);
    } else {
        return argument;
    }
}

template <class... Args>
void LogCall(std::string_view operation, const Args&... args) {
    const auto arguments = Engine::Json::array({Describe(args)...});
    AnalyticLogger::Info(fmt::format("DwhLog => {} {}", operation, JsonText::Dump(arguments)));
}

template <class Message, class... Args>
void Defer(const Args&... args) {
    // The arguments are captured by value, since the caller's strings may be gone when the message
    // is built. The time is also taken now, so a record that waits for the SDK to start still
    // carries the moment of the call.
    MessageSender::Instance().EnqueueOnceStarted(
        [args..., now = VTime::CurrentTimeMillis()] { return Message(args..., now).Wrap(); });
}

template <class Message, class... Args>
void Record(std::string_view operation, const Args&... args) {
    LogCall(operation, args...);
    Defer<Message>(args...);
}

void CountAd(AdType type) {
    if (type == AdType::Interstitial) {
        // Read and write are two separate steps, so two threads counting at once could lose an ad;
        // calls belong on the main thread.
        PlayerParams::SetInterstitialAdCount(PlayerParams::InterstitialAdCount() + 1);
    } else {
        PlayerParams::SetRewardAdCount(PlayerParams::RewardAdCount() + 1);
    }
}

int WholeSeconds(TimeSpan span) {
    // The cast cuts towards zero: 59.9 seconds become 59.
    return static_cast<int>(span.ticks / TimeSpan::kTicksPerSecond);
}

}  // namespace

void ILog::LevelLog(int level, int duration, int wave, const string& difficulty, LevelStatus status) {
    // The TimeSpan argument selects the virtual overload; passing the int on would call this
    // method again without end.
    LevelLog(level, TimeSpan::FromSeconds(duration), wave, difficulty, status);
}

void ILog::SessionLog(int sessionTime, const string& gameMode) {
    SessionLog(TimeSpan::FromSeconds(sessionTime), gameMode);
}

void ILog::AdsLog(int maxPassedLevel, AdType type, const string& adWhere) {
    // The level is stored before the record is asked for, so the record cannot be built while the
    // old level is still in place.
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    AdsLog(type, adWhere);
}

void ILog::FunnelLog(int maxPassedLevel, const string& funnelName, const string& action, int priority) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    FunnelLog(funnelName, action, priority);
}

void ILog::PropertyLog(int maxPassedLevel, const string& name, const string& value, int priority) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    PropertyLog(name, value, priority);
}

void ILog::ResourceLog(int maxPassedLevel, FlowType flowType, const string& itemType, const string& itemId,
                       const string& currency, std::int64_t amount) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    ResourceLog(flowType, itemType, itemId, currency, amount);
}

void ILog::SessionLog(int maxPassedLevel, int sessionTime, const string& gameMode) {
    // Passes through the next overload, which stores the level: SessionLog(12, 300, "Classic")
    // stores level 12 and then logs a session of 300 seconds.
    SessionLog(maxPassedLevel, TimeSpan::FromSeconds(sessionTime), gameMode);
}

void ILog::SessionLog(int maxPassedLevel, TimeSpan sessionTime, const string& gameMode) {
    PlayerParams::SetMaxPassedLevel(maxPassedLevel);
    SessionLog(sessionTime, gameMode);
}

void DWHLog::ActionLog(const string& actionName) {
    Record<DwhActionLog>("ActionLog", actionName);
}

void DWHLog::AdsLog(AdType type, const string& adWhere) {
    // Both AdsLog overloads count the ad themselves, and neither calls the other, so one call
    // counts once.
    CountAd(type);
    Record<DwhAdLog>("AdsLog", type, adWhere);
}

void DWHLog::AdsLog(AdType type, const string& adWhere, const string& adPrecision, const string& adCountry,
                    double adRev, const string& adNetwork, const string& adMediation) {
    CountAd(type);
    Record<DwhAdLog>("AdsLog", type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation);
}

void DWHLog::DefineLog(const string& type, const string& jsonContent) {
    Record<DwhDefineLog>("DefineLog", type, jsonContent);
}

void DWHLog::FunnelLog(const string& funnelName, const string& action, int priority) {
    Record<DwhFunnelLog>("FunnelLog", funnelName, action, priority);
}

void DWHLog::LevelLog(int level, TimeSpan duration, int wave, const string& difficulty, LevelStatus status) {
    // The duration is converted before Record, so the log line and the record show the same whole
    // number.
    Record<DwhLevelLog>("LevelLog", level, WholeSeconds(duration), wave, difficulty, status);
}

void DWHLog::PropertyLog(const string& name, const string& value, int priority) {
    Record<DwhPropertyLog>("PropertyLog", name, value, priority);
}

void DWHLog::ResourceLog(FlowType flowType, const string& itemType, const string& itemId, const string& currency,
                         std::int64_t amount) {
    // The log line shows this one amount, whereas the record that is sent later holds the sum for
    // its kind.
    LogCall("ResourceLog", flowType, itemType, itemId, currency, amount);
    ResourceCounter::Instance().Summarize(flowType, itemType, itemId, currency, amount);
}

void DWHLog::SessionLog(TimeSpan sessionTime, const string& gameMode) {
    // Record is not used because the two values differ: a session of 59.9 seconds is logged with
    // its fraction but sent as 59.
    LogCall("SessionLog", sessionTime.TotalSeconds(), gameMode);
    Defer<DwhSessionLog>(WholeSeconds(sessionTime), gameMode);
}

}  // namespace Vantor
