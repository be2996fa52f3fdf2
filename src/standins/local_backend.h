#pragma once

#include <atomic>
#include <memory>

#include "services/http_client.h"
#include "standins/json_lines_file.h"

namespace StandIns {

/// Answers the requests whose address has no host, in place of the publisher's servers: the warehouse writes each
/// record to "analytics/warehouse.jsonl" as {"path", "type", "data"}, and the gateway has no values to give.
/// Like them, it is out of reach while the device is offline.
class LocalBackend final : public Services::HttpClient {
public:
    /// Requests with a host go to `network`; without one they fail.
    explicit LocalBackend(std::shared_ptr<Services::HttpClient> network = nullptr) : network(std::move(network)) {}

    /// For tests: every local request is refused.
    std::atomic<bool> failing = false;

    Services::HttpReply Send(const Services::HttpMessage& message) override;

private:
    Services::HttpReply Store(const Services::HttpMessage& message);

    std::shared_ptr<Services::HttpClient> network;
    JsonLinesFile warehouse{"warehouse"};
};

}  // namespace StandIns
