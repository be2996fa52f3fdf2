#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "services/http_client.h"

namespace Host {

/// HTTP and HTTPS, and nothing else, through libcurl. Certificates and host names are always checked.
class CurlClient final : public Services::HttpClient {
public:
    /// Trusts the system's authorities, or those in this PEM file instead.
    explicit CurlClient(std::string authoritiesFile = {});
    ~CurlClient() override;

    Services::HttpReply Send(const Services::HttpMessage& message) override;

private:
    /// Runs one transfer at a time, and keeps its connections open for the next.
    class Lane;

    /// The engine's clocks stand still once the frames have ended.
    using Clock = std::chrono::steady_clock;

    std::unique_ptr<Lane> TakeLane();
    bool MustGiveUp();

    std::string authoritiesFile;
    std::mutex mutex;
    std::vector<std::unique_ptr<Lane>> idleLanes;
    /// One moment for all requests, set when the first of them notices that the application has quit.
    std::optional<Clock::time_point> giveUpAt;
};

}  // namespace Host
