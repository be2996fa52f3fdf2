/*
 * Defines the calls with which a game reports events, and the singleton that carries them out.
 * ILog has two layers: pure virtual methods that an implementation fills in, and plain overloads
 * that convert their arguments and end in those methods. DWHLog overrides the first layer only.
 * Its overrides are private and hide the overloads of the same name, so callers work through the
 * ILog reference that Log returns.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/analytics/analytic_enums.h"
#include "sdk/core/v_singleton.h"

namespace Vantor {

/// What a game can tell the data warehouse. Every call returns at once; the record is built and sent later.
class ILog {
public:
    virtual ~ILog() = default;

    // Recorded like the others, but dropped at sending time unless the remote config has switched
    // action records on.
    virtual void ActionLog(const std::string& actionName) = 0;
    // Each call also adds one to the player's count of ads of this type, so call it once per ad.
    virtual void AdsLog(AdType type, const std::string& adWhere) = 0;
    // The same event with details of the ad and its revenue. It counts the ad too, so use one form
    // or the other for an ad, not both.
    virtual void AdsLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
                        const std::string& adCountry, double adRev, const std::string& adNetwork,
                        const std::string& adMediation) = 0;
    virtual void DefineLog(const std::string& type, const std::string& jsonContent) = 0;
    virtual void FunnelLog(const std::string& funnelName, const std::string& action, int priority) = 0;
    // The record holds whole seconds; a fraction is cut off, not rounded.
    virtual void LevelLog(int level, Engine::TimeSpan duration, int wave, const std::string& difficulty,
                          LevelStatus status) = 0;
    virtual void PropertyLog(const std::string& name, const std::string& value, int priority) = 0;
    /// Flows of one kind are summed for a few seconds and sent as one record.
    virtual void ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                             const std::string& currency, std::int64_t amount) = 0;
    virtual void SessionLog(Engine::TimeSpan sessionTime, const std::string& gameMode) = 0;

    // With times in seconds.
    void LevelLog(int level, int duration, int wave, const std::string& difficulty, LevelStatus status);
    // The argument's type decides: a plain 300 means 300 seconds and comes here, while a TimeSpan
    // goes straight to the virtual method.
    void SessionLog(int sessionTime, const std::string& gameMode);

    // These first raise the highest level that the player has passed.
    void AdsLog(int maxPassedLevel, AdType type, const std::string& adWhere);
    // The level comes first and the priority last; both are ints, so the compiler does not notice
    // if they are swapped.
    void FunnelLog(int maxPassedLevel, const std::string& funnelName, const std::string& action, int priority);
    void PropertyLog(int maxPassedLevel, const std::string& name, const std::string& value, int priority);
    void ResourceLog(int maxPassedLevel, FlowType flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, std::int64_t amount);
    // With two leading ints the first is the level: SessionLog(12, 300, "Classic"), as against
    // SessionLog(300, "Classic") for the session alone.
    void SessionLog(int maxPassedLevel, int sessionTime, const std::string& gameMode);
    void SessionLog(int maxPassedLevel, Engine::TimeSpan sessionTime, const std::string& gameMode);
};

/// For the main thread: `DWHLog::Log().AdsLog(AdType::Reward, "Free_Medals")`.
class DWHLog final : public ILog, public VSingleton<DWHLog> {
public:
    // Returning ILog rather than DWHLog is what makes the calls possible, as access is checked
    // against the type of the reference.
    static ILog& Log() { return Instance(); }

private:
    // A new overload in ILog needs no change here unless it is pure virtual.
    void ActionLog(const std::string& actionName) override;
    void AdsLog(AdType type, const std::string& adWhere) override;
    void AdsLog(AdType type, const std::string& adWhere, const std::string& adPrecision, const std::string& adCountry,
                double adRev, const std::string& adNetwork, const std::string& adMediation) override;
    void DefineLog(const std::string& type, const std::string& jsonContent) override;
    void FunnelLog(const std::string& funnelName, const std::string& action, int priority) override;
    void LevelLog(int level, Engine::TimeSpan duration, int wave, const std::string& difficulty,
                  LevelStatus status) override;
    void PropertyLog(const std::string& name, const std::string& value, int priority) override;
    void ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, std::int64_t amount) override;
    void SessionLog(Engine::TimeSpan sessionTime, const std::string& gameMode) override;
};

namespace DwhSimplifyLog {

// A second way to reach the same object, so calls made through either share all state.
inline ILog& Instance() {
    return DWHLog::Log();
}

}  // namespace DwhSimplifyLog
}  // namespace Vantor
