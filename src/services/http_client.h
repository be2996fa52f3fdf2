#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/date_time.h"

namespace Services {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpMessage {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    /// Empty for none.
    std::string body;
    /// For the whole exchange, in real time.
    Engine::TimeSpan timeout = Engine::TimeSpan::FromSeconds(100);
    bool keepAlive = true;
    /// A longer reply fails the request.
    std::size_t maxReplyBytes = 1 << 20;
};

struct HttpReply {
    int status = 200;
    std::string body;

    bool IsSuccess() const { return status / 100 == 2; }
};

/// No whole reply came: a bad address, a refused connection, an untrusted peer, a time-out.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Used by several worker threads at once.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Blocks until a reply of any status is in, or throws `HttpError`. It gives up soon after the application quits.
    virtual HttpReply Send(const HttpMessage& message) = 0;
};

}  // namespace Services
