/*
 * Sends a play's start, loss and win to the analytics, taking the map's number and mode from the
 * derived record through virtual calls.
 */
#include "game/data/saves/play_record.h"

#include "game/data/analytics/mq_tracking.h"
#include "sdk/analytics/dwh_log.h"

namespace Mosaiq {

void PlayRecord::LogStart() const {
    MQTracking::LogLevelStart(MapIndex(), Mode());
    MQTracking::LogLevelStart1(MapIndex(), LevelEventMode());
}

void PlayRecord::LogLose() const {
    MQTracking::LogLevelLose(MapIndex(), LevelEventMode());
}

void PlayRecord::LogWin(int score, bool replay) const {
    MQTracking::LogLevelAchieved(MapIndex(), Mode(), score, replay);
    MQTracking::LogLevelComplete(MapIndex(), Mode());
    MQTracking::LogLevelWin(MapIndex(), LevelEventMode());
}

void PlayRecord::LogPlay(Vantor::LevelStatus status) const {
    // The cast drops the fraction, so 12.9 seconds are sent as 12. Without gameplay data the time
    // is 0.
    Vantor::DWHLog::Log().LevelLog(MapIndex(), static_cast<int>(gameplayData.timePlayed), 0, Mode(), status);
}

}  // namespace Mosaiq
