#pragma once

#include <string>

#include "sdk/sequences/sequence.h"
#include "services/http_client.h"

namespace Vantor {

/// Lasts as long as the engine takes over a wait.
class EngineWaitSequence : public Sequence {
public:
    explicit EngineWaitSequence(Engine::Wait engineWait) : engineWait(engineWait) {}

protected:
    Steps Enumerator() override;

private:
    Engine::Wait engineWait;
};

class WaitForFrame : public Sequence {
public:
    explicit WaitForFrame(int frames) : frames(frames) {}

protected:
    Steps Enumerator() override;

private:
    int frames;
};

/// One request, sent by a worker. The text of the reply is the last value.
class HttpSequence : public SequenceOf<std::string> {
public:
    /// A body brings its own content type: the sequence fails when `headers` has one too.
    HttpSequence(std::string requestType, std::string url, std::string jsonBody = {},
                 Services::HttpHeaders headers = {});

protected:
    Steps Enumerator() override;

private:
    std::string requestType;
    std::string url;
    std::string jsonBody;
    Services::HttpHeaders headers;
};

}  // namespace Vantor
