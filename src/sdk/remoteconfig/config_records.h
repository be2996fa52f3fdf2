#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/remoteconfig/config_value.h"

namespace Vantor {

struct ConfigObject {
    std::string Name;
    ConfigValue Value;
};

struct ReceiveConfigObject : ConfigObject {
    bool AbTesting = false;
};

/// The gateway's answer.
struct ReceiveConfig {
    std::optional<std::string> RunningAbTesting;
    std::vector<ReceiveConfigObject> Configs;

    std::string ToJson() const;
    /// Throws on anything that is not an answer.
    static ReceiveConfig FromJson(std::string_view text);
};

/// The question to the gateway: who this player is, and which test they are in.
struct SendConfig {
    /// Describes the player as they are now.
    SendConfig();

    int NumberOfVideo;
    int Level;
    /// Unix seconds.
    std::int64_t CreatedDate;
    std::optional<std::string> RunningAbTesting;
    std::vector<ConfigObject> Properties;
    std::vector<ConfigObject> AbTestingConfigs;

    static std::string ServerURL();
    std::string ToJson() const;
    /// Blocks until the gateway has answered, and throws when it has not.
    ReceiveConfig Connect() const;
};

}  // namespace Vantor
