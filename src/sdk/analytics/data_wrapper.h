#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/remoteconfig/vantor_config.h"

namespace Vantor {

struct ActionLogConfig : VantorConfig {
    bool vCoreAnalyticActionLogEnable = false;

    std::vector<RemoteKey> Keys() override { return {{"vCoreAnalyticActionLogEnable", &vCoreAnalyticActionLogEnable}}; }
};

/// The envelope in which a record is queued, stored and posted.
struct DataWrapper {
    /// The record's class: "DwhLevelLog".
    std::string MessageType;
    std::string URL;
    /// The record's JSON text.
    std::string Data;
    int failCount = 0;

    /// From here on a remote update decides whether action records are sent; until the first, they are not.
    static void AssignConfigAfterInit();

    /// Blocks, and throws when no reply came, which is worth another try. A record that the server turned down, or that
    /// is switched off, is logged and counts as sent.
    void Send() const;
    void NormalSend() const;
    /// Tries once, on a worker and outside the queue.
    void SendInBackground() const;

    void OnSendFail() { ++failCount; }
    bool CanRetry() const { return true; }
};

/// Envelopes as the store keeps them.
struct RequestList {
    std::vector<DataWrapper> envelopes;

    std::string ToJson() const;
    static RequestList FromJson(std::string_view text);
};

/// "LevelLog" for "DwhLevelLog".
std::string ShortTypeName(const std::string& messageType);

}  // namespace Vantor
