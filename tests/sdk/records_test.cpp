/*
 * Checks the analytics records from the call on DWHLog to the JSON that reaches the server.
 * Records and Column read back what the server received for a path, so the tests see the fields
 * after validation, summing and queueing. Several tests start the SDK more than once on the same
 * fake device to show what is remembered between runs, and move its clock to separate elapsed time
 * from the date shown. Sending is delayed, so a test must wait before it looks at the server.
 */
#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/core/time.h"
#include "sdk/analytics/dwh_log.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Engine::Json;
using Engine::TimeSpan;

using Recording = Testing::SdkTest;

TEST_F(Recording, PostsAnEnvelopeWithThePlayerAndTheMomentOfTheCall) {
    Launch();
    // Logged right after Launch, before the SDK had time to start. The record must still carry the
    // moment of this call, not that of the later post.
    DWHLog::Log().AdsLog(4, AdType::Reward, "Shop");
    Wait(kSendSeconds + 1);

    const auto request = server.Received("/ads-log").at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    // The record travels as a string inside the envelope: "data" opens with a quote before its
    // brace, so the receiver has to parse twice.
    EXPECT_THAT(request.body,
                testing::StartsWith(R"({"MessageType":"DwhAdLog","URL":")" + server.Url() + R"(/ads-log","data":"{)"));

    Json expected = Json::parse(R"({
        "abTestingValue": "", "abTestingVariable": "", "accountId": 0, "appVersion": 0, "deviceId": 0,
        "gameId": "com.mosaiq.game", "gameName": "mosaiq", "installDay": "2026-03-05", "level": 4,
        "platform": "android", "retentionDay": 0, "sdkVersion": "2.2.4", "apiId": 0, "clientCreateDate": 1772719629000,
        "type": "Reward", "adWhere": "Shop", "adPrecision": null, "adCountry": null, "adRev": 0.0, "adNetwork": null,
        "adMediation": null})");
    // These two depend on the device and the build, so they are filled in at run time.
    expected["accountId"] = expected["deviceId"] = Engine::App::DeviceId();
    expected["appVersion"] = Engine::App::Version();
    EXPECT_EQ(Records("/ads-log").at(0), expected);
    EXPECT_TRUE(log.Has(R"(<color=#35adcf> DwhLog => AdsLog ["Reward","Shop"] </color>)"));
}

TEST_F(Recording, SendsEachKindToItsOwnPath) {
    Start();
    ILog& dwh = DWHLog::Log();
    dwh.AdsLog(AdType::Interstitial, "Home", "exact", "NL", 0.5, "net", "med");
    dwh.DefineLog("kind", "{}");
    dwh.FunnelLog("intro", "open", 0);
    // The fraction of a second is cut off, not rounded: 61.9 becomes 61.
    dwh.LevelLog(3, TimeSpan::FromSeconds(61.9), 2, "hard", LevelStatus::Fail);
    dwh.PropertyLog("name", "value", -1);
    dwh.SessionLog(9, 30, "normal");
    Wait(kSendSeconds);

    const Json expected = Json::parse(R"({
        "/ads-log": {"adPrecision": "exact", "adCountry": "NL", "adRev": 0.5, "adNetwork": "net", "adMediation": "med"},
        "/define-log": {"type": "kind", "jsonContent": "{}"},
        "/funnel-log": {"funnelName": "intro", "action": "open", "priority": 0, "funnelDay": "2026-03-05"},
        "/level-log": {"level": 3, "duration": 61, "wave": 2, "difficulty": "hard", "status": "Fail"},
        "/property-log": {"pName": "name", "pValue": "value", "priority": -1},
        "/session-log": {"gameMode": "normal", "sessionId": 1, "sessionTime": 30, "level": 9}})");
    // Compares just the members special to each kind. The array with one element also proves that
    // one record, and no more, went to each path.
    for (const auto& [path, members] : expected.items()) {
        for (const auto& [name, value] : members.items()) EXPECT_EQ(Column(path, name), Json::array({value})) << name;
    }
}

TEST_F(Recording, RepairsInvalidFieldsAndStillSends) {
    Start();
    // The country is cut to two characters, counted as whole code points: "Å" takes two bytes and
    // the emoji four, yet both are kept and the "b" goes. The negative revenue is reported but
    // sent unchanged, and the byte 0xff, which is not valid UTF-8, must not stop the record.
    DWHLog::Log().AdsLog(AdType::Reward, "", "exact", "Å😀b", -1.5, "net", "bad\xff");
    Wait(kSendSeconds);

    const Json record = Records("/ads-log").at(0);
    EXPECT_EQ(record["adCountry"], "Å😀");
    EXPECT_EQ(record["adRev"], -1.5);
    EXPECT_EQ(log.TakeErrors("the string length of adWhere of AdLog has empty input"), 1);
    EXPECT_EQ(log.TakeErrors("adCountry of AdLog should only be at max at 2, the input Å😀b has the length of 3"), 1);
    EXPECT_EQ(log.TakeErrors("field adRev of AdLog must be non-negative, input value '-1.5'"), 1);
}

TEST_F(Recording, RemembersPassesAndFunnelStepsAcrossRuns) {
    Start();
    DWHLog::Log().LevelLog(7, 10, 0, "normal", LevelStatus::Fail);
    DWHLog::Log().LevelLog(7, 10, 0, "normal", LevelStatus::Pass);
    // Passes are remembered per difficulty, so passing level 7 on hard after normal is no repeat
    // and no error is logged in this run.
    DWHLog::Log().LevelLog(7, 10, 0, "hard", LevelStatus::Pass);
    DWHLog::Log().FunnelLog("intro", "open", 0);
    Wait(kSendSeconds);
    EXPECT_EQ(log.TakeErrors(), 0);

    fake.device->Advance(TimeSpan::FromDays(1));
    Start();
    DWHLog::Log().LevelLog(7, 10, 0, "normal", LevelStatus::Pass);
    // Priority 2 follows 0 without a 1, so both calls are out of order, and the second also
    // repeats a step. All three reports are errors in the log only; the records are sent
    // regardless.
    DWHLog::Log().FunnelLog("intro", "skip", 2);
    DWHLog::Log().FunnelLog("intro", "skip", 2);
    Wait(kSendSeconds);

    // The number goes on across runs and counts level records alone, since the funnel records
    // logged in between leave no gaps.
    EXPECT_EQ(Column("/level-log", "apiId"), Json({0, 1, 2, 3}));
    // The funnel calls pass no level; it comes from the last level record.
    EXPECT_EQ(Column("/funnel-log", "level"), Json({7, 7, 7}));
    // A day has passed, but the funnel keeps the day of its first step.
    EXPECT_EQ(Records("/funnel-log").back()["funnelDay"], "2026-03-05");
    EXPECT_EQ(log.TakeErrors("Already passed the level before"), 1);
    EXPECT_EQ(log.TakeErrors("Funnel intro not created in order"), 2);
    EXPECT_EQ(log.TakeErrors("already joined the funnel intro of the priority 2"), 1);
}

TEST_F(Recording, SendsTheTrailOfActionsOnlyWhenSwitchedOn) {
    SetRemoteValues({{"vCoreAnalyticActionLogEnable", true}});
    Start();
    Wait(3);
    DWHLog::Log().ActionLog("Shop");
    Wait(kSendSeconds);
    // Setting the clock back five hours before the stop must not disturb the measured time, which
    // is still 7 seconds and not negative.
    fake.device->SetNow(Engine::Time::UtcNow() - TimeSpan::FromHours(5));
    app->SetPaused(true);
    Step();
    app->SetPaused(false);
    Wait(kSendSeconds);
    // Each record links an action to the one before it, with the seconds between them, so the four
    // actions GameStart, Shop, GameStop and GameContinue make three records.
    EXPECT_EQ(Column("/action-log", "aFrom"), Json({"GameStart", "Shop", "GameStop"}));
    EXPECT_EQ(Column("/action-log", "aTo"), Json({"Shop", "GameStop", "GameContinue"}));
    EXPECT_EQ(Column("/action-log", "aTime"), Json({4, 7, 1}));

    SetRemoteValues({{"vCoreAnalyticActionLogEnable", false}});
    Start();
    // Counted after the new start, so anything the previous run still had to send is not held
    // against this one.
    const auto before = Records("/action-log").size();
    DWHLog::Log().ActionLog("Shop");
    Wait(kSendSeconds);
    Quit();
    EXPECT_EQ(Records("/action-log").size(), before);
    EXPECT_EQ(log.TakeErrors("Action log not enabled, log not send to server"), 2);
}

TEST_F(Recording, SumsResourceFlowsByKind) {
    Start();
    DWHLog::Log().ResourceLog(FlowType::Source, "medal", "1", "medal", 10);
    DWHLog::Log().ResourceLog(FlowType::Sink, "medal", "1", "medal", 4);
    DWHLog::Log().ResourceLog(FlowType::Source, "medal", "1", "medal", 5);
    // Flows are first gathered and then sent, so one send interval is not enough. The two Source
    // calls become one record of 10 + 5 = 15, and the Sink stays apart with 4.
    Wait(2 * kSendSeconds);
    EXPECT_EQ(Column("/resource-log", "flowType"), Json::array({"Source", "Sink"}));
    EXPECT_EQ(Column("/resource-log", "amount"), Json({15, 4}));

    // Players set the clock back for the daily rewards; the sums and the sends must go on.
    fake.device->SetNow(Engine::Time::UtcNow() - TimeSpan::FromDays(2));
    DWHLog::Log().ResourceLog(FlowType::Source, "medal", "1", "medal", 7);
    Wait(2 * kSendSeconds);
    EXPECT_EQ(Column("/resource-log", "amount"), Json({15, 4, 7}));
    // Dated by the clock as it was set.
    EXPECT_LT(Records("/resource-log").back()["clientCreateDate"],
              Records("/resource-log").front()["clientCreateDate"]);
}

TEST_F(Recording, CountsRetentionOncePerCalendarDay) {
    // The clock begins at 14:07 UTC on March 5, as the clientCreateDate above shows. One hour
    // later is the same day, 10 more pass midnight and give day 1, another hour adds nothing, and
    // 48 more give day 3. Day 2 is skipped, not made up for.
    for (const double hoursLater : {0, 1, 10, 1, 48}) {
        fake.device->Advance(TimeSpan::FromHours(hoursLater));
        Start();
        Wait(kSendSeconds);
    }
    EXPECT_EQ(Column("/retention-log", "day"), Json({0, 1, 3}));
    // Even the record of day 3 carries the first day's date.
    EXPECT_EQ(Records("/retention-log").back()["localDate"], "2026-03-05");
}

TEST_F(Recording, MeasuresEachStretchOfPlayWhateverIsDoneToTheClock) {
    Start();
    // The clock jumps in the middle of each stretch, back five hours in the first and forward in
    // the second, so a difference of two dates would be wrong. The 30 seconds spent paused belong
    // to no stretch.
    for (const auto& [seconds, clockSetHours] : {std::pair{100.0, -5.0}, {20.0, 5.0}}) {
        fake.device->Advance(TimeSpan::FromSeconds(seconds / 2));
        fake.device->SetNow(Engine::Time::UtcNow() + TimeSpan::FromHours(clockSetHours));
        fake.device->Advance(TimeSpan::FromSeconds(seconds / 2));
        app->SetPaused(true);
        Wait(1);
        fake.device->Advance(TimeSpan::FromSeconds(30));
        app->SetPaused(false);
    }
    // The last stretch has no pause and is closed by the quit itself.
    fake.device->Advance(TimeSpan::FromSeconds(7));
    Quit();
    EXPECT_EQ(Column("/session-log", "sessionTime"), Json({100, 20, 7}));
    EXPECT_EQ(Records("/session-log").at(0)["gameMode"], "USER_TOTAL_TIME");
}

}  // namespace
}  // namespace Vantor
