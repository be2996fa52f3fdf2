/*
 * Checks how values fetched from the gateway get into a config object, into the analytics records
 * and into the next request. GameConfig names the fields that may be set from outside;
 * RemoteConfig registers it afresh for each run and counts the update events. Stored values
 * survive a restart, and a reply that cannot be used leaves them as they were.
 */
#include <nlohmann/json.hpp>

#include "engine/core/workers.h"
#include "sdk/analytics/dwh_log.h"
#include "sdk/core/vantor_main.h"
#include "sdk/remoteconfig/vantor_config.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Engine::Json;

// The initial values differ from what the tests send, so a field that was never written can be
// told from one that was.
struct GameConfig : VantorConfig {
    int speed = -1;
    bool fast = false;
    std::string color = "red";
    int undeclared = 0;

    // Ties remote names to the addresses of this object's fields. The field undeclared is left out
    // on purpose of the test: a remote value for it must not reach it.
    std::vector<RemoteKey> Keys() override { return {{"speed", &speed}, {"fast", &fast}, {"color", &color}}; }
};

class RemoteConfig : public Testing::SdkTest {
protected:
    void Register() {
        VantorConfig::Register<GameConfig>();
        VantorConfig::OnUpdateFromNet().Add(this, [this] {
            // The fetch may finish on a worker, but handlers touch game state and must run on the
            // main thread.
            EXPECT_TRUE(Engine::Workers::IsMainThread());
            ++updates;
        });
    }
    void StartAndFetch() {
        Start([this] { Register(); });
        Wait(1.5);
    }
    // Returns a copy, so a result is a snapshot that a later update does not change.
    static GameConfig Values() { return *VantorConfig::Instance<GameConfig>(); }

    int updates = 0;
};

TEST_F(RemoteConfig, FetchedValuesAndTheTestReachTheNextRecordAndTheNextRequest) {
    // Of the four entries, color and speed are marked as part of the test and make up
    // "color:blue_speed:2"; fast is applied but not listed. The last entry has no abTesting member
    // at all.
    server.Answer(kGatewayPath, {200, R"({"runningABTesting": "pace", "configs": [
        {"name": "color", "value": "blue", "abTesting": true}, {"name": "fast", "value": true, "abTesting": false},
        {"name": "speed", "value": 2, "abTesting": true}, {"name": "undeclared", "value": 5}]})"});
    Launch([this] { Register(); });
    DWHLog::Log().AdsLog(6, AdType::Reward, "Shop");
    DWHLog::Log().AdsLog(AdType::Interstitial, "Home");
    Wait(kSendSeconds + 1);

    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Values().color, "blue");
    EXPECT_EQ(Values().undeclared, 0);
    EXPECT_EQ(Records("/ads-log").at(0)["abTestingVariable"], "pace");
    EXPECT_EQ(Records("/ads-log").at(0)["abTestingValue"], "color:blue_speed:2");

    SetRemoteValues({{"speed", 3}});
    settings.version = "2.0.1";
    StartAndFetch();
    // Index 1 is the request of the second run. It reports the two ads logged before, the level 6
    // from the first of them, and the test that the first reply announced.
    const auto request = server.Received(kGatewayPath).at(1);
    EXPECT_EQ(request.headers.at("Game-Id"), "com.mosaiq.game");
    EXPECT_EQ(Json::parse(request.body), Json::parse(R"({
        "NumberOfVideo": 2, "Level": 6, "createdDate": 1772719629, "runningABTesting": "pace",
        "properties": [{"name": "deviceName", "value": "test phone"}, {"name": "numberOfVideos", "value": "2"},
                       {"name": "platform", "value": "android"}, {"name": "appversion", "value": "2.0.1"},
                       {"name": "level", "value": "6"}],
        "abTestingConfigs": [{"name": "color", "value": "blue"}, {"name": "speed", "value": 2}]})"));
    EXPECT_EQ(Values().speed, 3);
    // The second reply names speed alone; color still comes from the store.
    EXPECT_EQ(Values().color, "blue");
}

TEST_F(RemoteConfig, ABadReplyLeavesTheStoredValuesInForce) {
    SetRemoteValues({{"speed", 2}});
    StartAndFetch();

    // Valid JSON nested 200,000 levels deep, which a parser or destructor that recurses per level
    // might not survive.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Member m0 is written first so that every later one can begin with a comma; the loop brings
    // the object to 1001 members.
    std::string wide = R"({"m0":0)";
    for (int member = 1; member <= 1000; ++member) wide += fmt::format(R"(,"m{}":0)", member);
    wide += '}';
    for (const Services::HttpReply& reply : std::vector<Services::HttpReply>{
             {500, R"({"configs": []})"},
             {200, ""},
             {200, "<html>"},
             {200, "null"},
             {200, R"({"configs": 3})"},
             {200, R"({"configs": [{"name": "speed", "value": 9}, 4]})"},
             {200, R"({"configs": [{"name": "speed", "value": )" + deep + "}]}"},
             {200, R"({"configs": [{"name": "speed", "value": )" + wide + "}]}"},
             {200, std::string(2 << 20, ' ') + R"({"configs": []})"},
         }) {
        // Shortened because some bodies are hundreds of thousands of characters long.
        SCOPED_TRACE(reply.body.substr(0, 50));
        server.Answer(kGatewayPath, reply);
        StartAndFetch();
        EXPECT_EQ(VantorConfig::UpdateFromNet(), ExecState::Failed);
        EXPECT_EQ(Values().speed, 2);
        // The one update is that of the good fetch before the loop; a failed one raises no event.
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(log.TakeErrors(), 1);
    }
}

TEST_F(RemoteConfig, FramesGoOnWhileTheGatewayHangs) {
    server.Hold(kGatewayPath);
    Launch();
    StepUntil([&] { return server.IsHoldingARequest(); });
    // Ten seconds of frames pass while the request is still held. Initialisation waits for the
    // gateway without blocking the frames, and completes once the server lets go.
    Wait(10);
    EXPECT_FALSE(VantorMain::InitComplete());
    server.Release();
    StepUntil(VantorMain::InitComplete);
}

TEST_F(RemoteConfig, ConvertsWhatItCanAndSkipsTheRest) {
    struct Case {
        Json value;
        int speed;
        bool fast;
        std::string color;
    };
    // A value that does not convert leaves the field at its initial value: -1 for "abc" and for
    // 5,000,000,000, which does not fit an int. Fractions are cut, so 2.5 gives 2, and any
    // non-zero number here is true. Text becomes true regardless of case. An array converts to
    // none of the three types.
    for (const auto& [value, speed, fast, color] : std::vector<Case>{
             {" 2", 2, false, " 2"},
             {"abc", -1, false, "abc"},
             {"TRUE", -1, true, "TRUE"},
             {true, 1, true, "True"},
             {2.5, 2, true, "2.5"},
             {5'000'000'000, -1, true, "5000000000"},
             {nullptr, -1, false, ""},
             {Json::array({1}), -1, false, "red"},
         }) {
        // Gives fresh initial values for each case; without it the 2 of the first case would still
        // be there in the second.
        VantorConfig::Register<GameConfig>();
        const ConfigValue remote(value);
        VantorConfig::UpdateFromReceivedConfigObjList({{{"speed", remote}}, {{"fast", remote}}, {{"color", remote}}});
        EXPECT_EQ(std::tuple(Values().speed, Values().fast, Values().color), std::tie(speed, fast, color)) << value;
    }
    EXPECT_TRUE(log.Has("wrong type: speed"));
}

}  // namespace
}  // namespace Vantor
