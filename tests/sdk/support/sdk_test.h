#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "loopback_server.h"
#include "support/engine_test.h"
#include "support/time_zone.h"

namespace Testing {

/// The SDK without a game, talking through libcurl to a server of its own. The day is 2026-03-05, in UTC.
class SdkTest : public EngineTest {
protected:
    static constexpr const char* kGatewayPath = "/quorgateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
    /// Long enough for a record to be built and flushed.
    static constexpr double kSendSeconds = 8;

    SdkTest();
    ~SdkTest() override { Quit(); }

    /// Quits, and runs the SDK's hooks in a new application. `prepare` runs before them.
    void Launch(const Engine::Action& prepare = {});
    /// The same, and on until the SDK has started.
    void Start(const Engine::Action& prepare = {});
    /// Runs frames, without waiting for the workers, until `condition` holds.
    void StepUntil(const std::function<bool()>& condition);

    /// The gateway answers with these values, none of them under test.
    void SetRemoteValues(const Engine::Json& values);
    /// The records that were posted to this path, out of their envelopes; or one member of each.
    std::vector<Engine::Json> Records(const std::string& path) const;
    Engine::Json Column(const std::string& path, const std::string& member) const;

    std::filesystem::path StoreFile() const { return dataFolder.Path() / "data/Sdk/Data.txt"; }
    /// The store's second copy, which begins with a checksum.
    std::filesystem::path StoreCopy() const { return dataFolder.Path() / "data/Sdk/Data.copy.txt"; }
    /// A value as the store's file holds it.
    Engine::Json Stored(const std::string& key) const;

    TimeZone zone{"UTC"};
    LoopbackServer server;
};

}  // namespace Testing
