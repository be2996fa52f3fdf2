#pragma once

#include <string>

#include "game/data/configs/map_configs.h"
#include "sdk/analytics/analytic_enums.h"

namespace Mosaiq {

/// What the gameplay scene measured of one play.
struct GameplayData {
    /// In seconds.
    float timePlayed = 0;
};

/// The record of anything that can be played, as the gameplay scene and the analytics see it.
class PlayRecord {
public:
    virtual ~PlayRecord() = default;

    virtual const MapConfigData& Map() const = 0;
    /// Its map's number in the analytics, from 0.
    virtual int MapIndex() const = 0;
    /// One of `ModeWord`.
    virtual std::string Mode() const = 0;
    virtual void ClaimExtraRewards() const = 0;

    /// Before a completion or a failure is reported.
    void SetGameplayData(GameplayData data) { gameplayData = data; }

    /// Every event of a level start.
    virtual void LogStart() const;
    /// The player has left it unfinished.
    void LogLose() const;
    /// Tells the data warehouse.
    void LogGameplayFail() const { LogPlay(Vantor::LevelStatus::Fail); }

protected:
    /// The word in the events named "Level".
    virtual std::string LevelEventMode() const { return Mode(); }
    void LogWin(int score, bool replay) const;
    void LogPlay(Vantor::LevelStatus status) const;

private:
    GameplayData gameplayData;
};

}  // namespace Mosaiq
