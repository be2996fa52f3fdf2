#pragma once

#include <memory>
#include <mutex>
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

    std::unique_ptr<Lane> TakeLane();

    std::string authoritiesFile;
    std::mutex mutex;
    std::vector<std::unique_ptr<Lane>> idleLanes;
};

}  // namespace Host
