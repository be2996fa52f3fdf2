#pragma once

#include "base/prefs/json_date_time.h"
#include "game/data/configs/mode_configs.h"
#include "game/data/saves/play_record.h"
#include "game/data/saves/record_list.h"
#include "game/data/saves/save_module.h"

namespace Mosaiq {

/// One day of the calendar.
class DailyChallengeSaveData final : public Configured<DailyChallengeDayConfigData, PlayRecord> {
public:
    bool IsCompleted() const { return ic; }
    /// Its map's position in `MapConfigs`.
    int MapIndex() const override { return mi; }
    void SetMapIndex(int index) { mi = index; }
    const ChallengeMapConfigData& MapConfig() const;

    const MapConfigData& Map() const override { return MapConfig(); }
    std::string Mode() const override;
    void ClaimExtraRewards() const override { Config().ClaimExtraRewards(); }
    void LogStart() const override;

    void SetCompleteAndClaimReward();

    void Read(const JsonReader& in);
    void Write(const JsonWriter& out) const;

private:
    bool ic = false;
    int mi = 0;
};

/// The calendar of the current month, which turns over at start-up. The setters do not save.
class DailyChallengeModeSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "DailyChallengeModeSaveData";

    DailyChallengeModeSaveData() : SaveModule(KEY) {}

    const std::vector<std::shared_ptr<DailyChallengeSaveData>>& Days() const { return days.All(); }
    /// By the day of the month; null when there is no such day.
    std::shared_ptr<DailyChallengeSaveData> GetDailyChallenge(int day) const;
    static int NumberDaysOfMonth();
    /// When the day last turned over.
    Engine::DateTime CurDay() const { return cd; }
    void CheckNextDay(bool save);
    void CheckNextMonth();

    bool IsPlayedToday() const { return itp; }
    void PlayToday();
    bool DontShowPopup() const { return dsp; }
    void SetDontShowPopup(bool value) { dsp = value; }
    bool IsLocked() const { return il; }
    void SetIsLocked(bool value) { il = value; }

    Engine::DateTime ReadyFreePlayTime() const { return rfpt; }
    /// Zero or less when a free play is ready.
    Engine::TimeSpan TimeUntilFreePlay() const;
    /// Uses up the free play, if it is ready.
    void PlayFreeTime();
    static ErrorCode BuyPlay(const std::string& source);

    void CreateData() override;
    void InitData() override;

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;
    void DrawDays();

    RecordList<DailyChallengeSaveData> days;
    Zeltor::Base::JsonDateTime cd;
    bool itp = false;
    bool dsp = false;
    Zeltor::Base::JsonDateTime rfpt;
    bool il = true;
};

}  // namespace Mosaiq
