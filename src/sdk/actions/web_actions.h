#pragma once

#include <filesystem>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/actions/typed_actions.h"
#include "services/http_client.h"

namespace Vantor {

// Each of these blocks its thread until the reply or the time-out, and never throws.

/// Its result is the text of a 2xx reply. It fails with a `Services::HttpError` when no reply came, and with the name
/// of the status and the text of any other.
class HttpRequest : public StartActionOf<std::string> {
public:
    std::string URL;
    std::string RequestType = "GET";
    /// A blank one is not sent.
    std::string JsonBody;
    Services::HttpHeaders Headers;
    Engine::TimeSpan Timeout = Services::HttpMessage().timeout;

    static std::shared_ptr<HttpRequest> Post(std::string url, std::string jsonBody);

    void Invoke() override;
    /// Invokes, and throws unless the reply has a text.
    std::string RequireReply();
};

/// Its result is whether the probe address for the device's language answered. It ends `Done` either way.
class NetCheckRequest : public StartActionOf<bool> {
public:
    int TimeoutMs = 10000;

    void Invoke() override;
};

class FileGetRequest : public StartAction {
public:
    FileGetRequest(std::string url, std::filesystem::path destination)
        : url(std::move(url)), destination(std::move(destination)) {}

    void Invoke() override;

private:
    std::string url;
    std::filesystem::path destination;
};

}  // namespace Vantor
