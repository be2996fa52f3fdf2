#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/http_client.h"

namespace httplib {
class Server;
}

namespace Testing {

/// A real HTTP server on a free port of this machine, which remembers what it was sent.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        Services::HttpHeaders headers;
        std::string body;
    };

    /// With a file, it speaks HTTPS under a new self-signed certificate for 127.0.0.1, which it writes there.
    explicit LoopbackServer(std::filesystem::path certificateFile = {});
    ~LoopbackServer();

    std::string Url() const;
    /// Connections are refused until it starts again, on the same port.
    void Stop();
    void Start();

    /// Paths without an answer of their own get 200 and "SS".
    void Answer(const std::string& path, Services::HttpReply reply);
    /// Requests to this path get no answer before `Release`.
    void Hold(const std::string& path);
    void Release();
    bool IsHoldingARequest() const;

    std::vector<Request> Received(const std::string& path) const;

private:
    Services::HttpReply Serve(const Request& request);

    std::filesystem::path certificateFile;
    int port = 0;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;

    mutable std::mutex mutex;
    std::condition_variable released;
    std::string heldPath;
    int held = 0;
    std::map<std::string, Services::HttpReply> answers;
    std::vector<Request> requests;
};

}  // namespace Testing
