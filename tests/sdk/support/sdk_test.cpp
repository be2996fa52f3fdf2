/*
 * Brings the SDK up in a fresh application against the loopback server and reads back what it sent
 * and stored. `Launch` provides the services, points both URLs at the server and starts the app;
 * `Start` then steps frames until the SDK reports that it is ready. The reading helpers unwrap
 * JSON that is held as text inside other JSON.
 */
#include "sdk_test.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "host/curl_client.h"
#include "sdk/core/vantor_main.h"
#include "sdk/sdk.h"
#include "services/services.h"
#include "standins/consent/local_consent.h"

namespace Testing {

using Engine::Json;

SdkTest::SdkTest() {
    SetRemoteValues(Json::object());
}

void SdkTest::Launch(const Engine::Action& prepare) {
    Restart();
    Services::Provide<Services::HttpClient>(std::make_shared<Host::CurlClient>());
    Services::Provide<Services::Consent>(std::make_shared<StandIns::LocalConsent>());
    Vantor::SdkSettings::Current().warehouseUrl = server.Url();
    Vantor::SdkSettings::Current().gatewayUrl = server.Url() + "/";
    // Runs after the defaults, so a test can replace a service or a setting before the SDK's hooks
    // see it.
    if (prepare) prepare();
    app->Start({.scenes = {[](Engine::Scene&) {}},
                .beforeFirstScene = {Vantor::BeforeFirstScene},
                .afterFirstScene = {Vantor::AfterFirstScene}});
}

void SdkTest::Start(const Engine::Action& prepare) {
    Launch(prepare);
    for (int frame = 0; frame < 120 && !Vantor::VantorMain::InitComplete(); ++frame) Step();
    ASSERT_TRUE(Vantor::VantorMain::InitComplete());
}

void SdkTest::StepUntil(const std::function<bool()>& condition) {
    // Stays off after this returns. The deadline is in real time, since the condition may depend
    // on other threads however many frames pass.
    waitForWorkers = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        Step();
    }
}

void SdkTest::SetRemoteValues(const Json& values) {
    Json configs = Json::array();
    // For example {"a": 1} becomes {"configs": [{"name": "a", "value": 1}]}. Each call replaces
    // the whole earlier answer.
    for (const auto& [name, value] : values.items()) configs.push_back({{"name", name}, {"value", value}});
    server.Answer(kGatewayPath, {200, Json{{"configs", configs}}.dump()});
}

std::vector<Json> SdkTest::Records(const std::string& path) const {
    std::vector<Json> records;
    for (const auto& request : server.Received(path)) {
        // Parsed twice: the body is an envelope whose "data" is a string with JSON of its own.
        records.push_back(Json::parse(Json::parse(request.body).at("data").get<std::string>()));
    }
    return records;
}

Json SdkTest::Column(const std::string& path, const std::string& member) const {
    Json column = Json::array();
    for (const Json& record : Records(path)) column.push_back(record.at(member));
    return column;
}

Json SdkTest::Stored(const std::string& key) const {
    // Reads the file, so a value shows up only once it was saved. A stored "3" comes back as the
    // number 3, and a missing key throws.
    return Json::parse(Json::parse(Engine::Files::Read(StoreFile())).at(key).get<std::string>());
}

}  // namespace Testing
