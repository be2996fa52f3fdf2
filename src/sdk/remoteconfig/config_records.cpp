#include "sdk/remoteconfig/config_records.h"

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.h"
#include "sdk/actions/web_actions.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/core/v_device_info.h"
#include "sdk/core/vantor_log.h"
#include "sdk/remoteconfig/vantor_config.h"
#include "sdk/storage/json_text.h"
#include "sdk/storage/player_params.h"

namespace Vantor {
namespace {

using Engine::Json;
using JsonText::NullOr;
/// Replies are read into sorted objects: filling one that keeps its order takes quadratic time.
using Reply = nlohmann::json;

// Copying and writing a value recurse, and the main thread reads it: neither may be at a server's mercy.
constexpr Engine::JsonLimits kLimits{.depth = 16, .members = 1000};

Json Describe(const ConfigObject& entry) {
    return {{"name", entry.Name}, {"value", entry.Value.ToJson()}};
}

Json Describe(const ReceiveConfigObject& entry) {
    Json json = Describe(static_cast<const ConfigObject&>(entry));
    json["abTesting"] = entry.AbTesting;
    return json;
}

template <class Entry>
Json Describe(const std::vector<Entry>& entries) {
    Json list = Json::array();
    for (const Entry& entry : entries) list.push_back(Describe(entry));
    return list;
}

ConfigObject Property(std::string name, const std::string& value) {
    return {std::move(name), ConfigValue(Json(value))};
}

}  // namespace

std::string ReceiveConfig::ToJson() const {
    return JsonText::Dump({{"runningABTesting", NullOr(RunningAbTesting)}, {"configs", Describe(Configs)}});
}

ReceiveConfig ReceiveConfig::FromJson(std::string_view text) {
    const Reply reply = Engine::ReadJson<Reply>(text, kLimits);

    ReceiveConfig response;
    for (const Reply& entry : reply.at("configs").get_ref<const Reply::array_t&>()) {
        const ConfigValue value(Json(entry.value("value", Reply())));
        response.Configs.push_back({{entry.at("name").get<std::string>(), value}, entry.value("abTesting", false)});
    }
    if (const Reply test = reply.value("runningABTesting", Reply()); !test.is_null()) {
        response.RunningAbTesting = test.get<std::string>();
    }
    return response;
}

SendConfig::SendConfig()
    : NumberOfVideo(PlayerParams::InterstitialAdCount() + PlayerParams::RewardAdCount()),
      Level(PlayerParams::MaxPassedLevel()),
      CreatedDate(VDeviceInfo::Current().FirstLogInMillis / 1000),
      RunningAbTesting(VantorConfig::RunningAbTesting()),
      AbTestingConfigs(VantorConfig::TestingConfigs()) {
    const VDeviceInfo& device = VDeviceInfo::Current();
    Properties = {
        Property("deviceName", device.DeviceName), Property("numberOfVideos", std::to_string(NumberOfVideo)),
        Property("platform", device.Platform),     Property("appversion", device.AppVersion),
        Property("level", std::to_string(Level)),
    };
}

std::string SendConfig::ServerURL() {
    return Endpoint(SdkSettings::Current().gatewayUrl,
                    "/quorgateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters");
}

std::string SendConfig::ToJson() const {
    return JsonText::Dump({
        {"NumberOfVideo", NumberOfVideo},
        {"Level", Level},
        {"createdDate", CreatedDate},
        {"runningABTesting", NullOr(RunningAbTesting)},
        {"properties", Describe(Properties)},
        {"abTestingConfigs", Describe(AbTestingConfigs)},
    });
}

ReceiveConfig SendConfig::Connect() const {
    const auto request = HttpRequest::Post(ServerURL(), ToJson());
    request->Headers["Game-Id"] = VDeviceInfo::Current().GameId;
    CoreLogger::Info(request->JsonBody);
    const std::string reply = request->RequireReply();
    CoreLogger::Info(reply);
    return ReceiveConfig::FromJson(reply);
}

}  // namespace Vantor
