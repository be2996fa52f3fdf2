#include "game/data/saves/daily/daily_challenge_save_data.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"
#include "game/data/local_clock.h"

namespace Mosaiq {
namespace {

namespace Time = Engine::Time;

const DailyChallengeModeConfigData& ModeConfig() {
    return *DataConfigs::DailyChallengeModeConfigData();
}

int MapCount() {
    return static_cast<int>(ModeConfig().MapConfigs.size());
}

/// Any map but `previous`, unless there is no other.
int DrawMapAfter(int previous) {
    int drawn = previous;
    while (drawn == previous && MapCount() > 1) drawn = Engine::Random::Int(0, MapCount());
    return drawn;
}

/// Counted in UTC, so that the wait is as long on the night when the clocks change.
Engine::TimeSpan FreePlayWait() {
    return Engine::TimeSpan::FromMinutes(ModeConfig().FreePlayTime);
}

/// Its last tick.
Engine::DateTime EndOfToday() {
    return Time::Now().Date().AddDays(1) - Engine::TimeSpan{1};
}

}  // namespace

const ChallengeMapConfigData& DailyChallengeSaveData::MapConfig() const {
    return ModeConfig().MapConfigs.at(mi);
}

std::string DailyChallengeSaveData::Mode() const {
    return ModeWord::kDaily;
}

void DailyChallengeSaveData::LogStart() const {
    PlayRecord::LogStart();
    MQTracking::LogReplayMap(mi);
}

void DailyChallengeSaveData::SetCompleteAndClaimReward() {
    ic = true;
    Saved<DailyChallengeModeSaveData>().SaveData();
    Config().ClaimReward();
    MQTracking::LogCheckpointMapDaily(mi);
    // The dashboards know every challenge as a replay without a score.
    LogWin(0, true);
    LogPlay(Vantor::LevelStatus::Pass);
}

void DailyChallengeSaveData::Read(const JsonReader& in) {
    in.ReadIfPresent("ic", ic);
    in.ReadIfPresent("mi", mi);
}

void DailyChallengeSaveData::Write(const JsonWriter& out) const {
    out.Write("ic", ic);
    out.Write("mi", mi);
}

std::shared_ptr<DailyChallengeSaveData> DailyChallengeModeSaveData::GetDailyChallenge(int day) const {
    return days.Find([day](const auto& entry) { return entry->Config().DayNumber == day; });
}

int DailyChallengeModeSaveData::NumberDaysOfMonth() {
    const Engine::DateTime now = Time::Now();
    return Engine::DateTime::DaysInMonth(now.Year(), now.Month());
}

void DailyChallengeModeSaveData::CheckNextDay(bool save) {
    const Engine::DateTime now = Time::Now();
    if (now.Date() == CurDay().Date()) return;
    CheckNextMonth();
    itp = false;
    cd = now;
    if (save) SaveData();
}

void DailyChallengeModeSaveData::CheckNextMonth() {
    const Engine::DateTime now = Time::Now();
    if (now.Year() != CurDay().Year() || now.Month() != CurDay().Month()) DrawDays();
}

void DailyChallengeModeSaveData::PlayToday() {
    if (itp) return;
    itp = true;
    SaveData();
}

Engine::TimeSpan DailyChallengeModeSaveData::TimeUntilFreePlay() const {
    return LocalClock::TimeUntil(rfpt);
}

void DailyChallengeModeSaveData::PlayFreeTime() {
    if (TimeUntilFreePlay() > Engine::TimeSpan()) return;
    rfpt = (Time::UtcNow() + FreePlayWait()).ToLocal();
    SaveData();
}

ErrorCode DailyChallengeModeSaveData::BuyPlay(const std::string& source) {
    return Pay(*ModeConfig().PlayPrice, "play_daily_challenge", source);
}

void DailyChallengeModeSaveData::CreateData() {
    DrawDays();
    cd = rfpt = Time::Now();
    itp = false;
    dsp = false;
    il = true;
}

void DailyChallengeModeSaveData::InitData() {
    CheckNextDay(false);
    days.Attach(ModeConfig().DayConfigs);
}

void DailyChallengeModeSaveData::Read(const JsonReader& in) {
    // A calendar that can't be read is drawn anew, as for a new player, so that the days still change their maps.
    if (!days.Read(in, "days", ModeConfig().DayConfigs,
                   "DailyChallengeModeSaveData Validate: Number of DaySave > Number of DayConfig"))
        DrawDays();
    for (const auto& day : Days()) day->SetMapIndex(std::clamp(day->MapIndex(), 0, MapCount() - 1));
    // A day that can't be read is today, as for a new player, or the calendar would start a new month. No day has
    // turned over later than today.
    in.ReadMoment("cd", cd, EndOfToday(), Time::Now());
    in.ReadIfPresent("itp", itp);
    in.ReadIfPresent("dsp", dsp);
    in.ReadMoment("rfpt", rfpt, Time::UtcNow() + FreePlayWait(), Time::Now());
    in.ReadIfPresent("il", il);
}

void DailyChallengeModeSaveData::Write(const JsonWriter& out) const {
    days.Write(out, "days");
    out.Write("cd", cd);
    out.Write("itp", itp);
    out.Write("dsp", dsp);
    out.Write("rfpt", rfpt);
    out.Write("il", il);
}

void DailyChallengeModeSaveData::DrawDays() {
    days.Create(ModeConfig().DayConfigs);
    days.Attach(ModeConfig().DayConfigs);
    int map = 0;
    for (const auto& day : Days()) {
        map = DrawMapAfter(map);
        day->SetMapIndex(map);
    }
}

}  // namespace Mosaiq
