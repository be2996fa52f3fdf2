/*
 * Holds the bodies of sequences that wait. Each one checks its condition once per step and yields
 * `nullptr` until an engine wait, a number of steps or a worker's request is over.
 */
#include "sdk/sequences/wait_sequences.h"

#include "engine/core/strings.h"
#include "engine/core/workers.h"
#include "sdk/actions/web_actions.h"
#include "sdk/core/vantor_main.h"

namespace Vantor {
namespace {

Engine::Routine RaiseAfter(Engine::Wait wait, std::shared_ptr<bool> flag) {
    co_await wait;
    *flag = true;
}

}  // namespace

Steps EngineWaitSequence::Enumerator() {
    // Shared with the routine, which may outlast this body and still writes to it.
    const auto flag = std::make_shared<bool>(false);
    VantorMain::Instance().StartRoutine(RaiseAfter(engineWait, flag));
    while (!*flag) co_yield nullptr;
}

Steps WaitForFrame::Enumerator() {
    // With 3 there are three yields; zero or less ends the body on its first step.
    for (int frame = 0; frame < frames; ++frame) co_yield nullptr;
}

HttpSequence::HttpSequence(std::string requestType, std::string url, std::string jsonBody,
                           Services::HttpHeaders headers)
    : requestType(std::move(requestType)),
      url(std::move(url)),
      jsonBody(std::move(jsonBody)),
      headers(std::move(headers)) {}

Steps HttpSequence::Enumerator() {
    // As this is a coroutine, the throw comes with the first step, not with the call. A body of
    // blanks counts as none.
    if (!Engine::Strings::Trim(jsonBody).empty() && headers.contains("Content-Type")) {
        throw SequenceException("A request with a JSON body cannot have another content type");
    }
    const auto request = std::make_shared<HttpRequest>();
    request->RequestType = requestType;
    request->URL = url;
    request->JsonBody = jsonBody;
    request->Headers = headers;
    Engine::Workers::Run([request] { request->Invoke(); });

    while (!request->HasEnded()) co_yield nullptr;
    if (!request->Done()) std::rethrow_exception(request->Exception());
    co_yield request->Result();
}

}  // namespace Vantor
