/*
 * Turns HTTP exchanges into actions whose failures are kept rather than thrown. The Invoke methods
 * build a message and pass it through Fetch, which throws on an unsuccessful status, inside Try,
 * which catches. RequireReply is the exception: it invokes and then throws what was kept.
 */
#include "sdk/actions/web_actions.h"

#include <map>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "sdk/core/sdk_settings.h"
#include "services/services.h"

namespace Vantor {
namespace {

// 67,108,864 bytes; only file downloads set this limit.
constexpr std::size_t kMaxDownloadBytes = 64 << 20;

// A status outside the table comes back as its digits, so 418 gives "418".
std::string StatusName(int status) {
    static const std::map<int, std::string> kNames{
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {415, "UnsupportedMediaType"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
    };
    const auto found = kNames.find(status);
    return found == kNames.end() ? std::to_string(status) : found->second;
}

std::string Fetch(const Services::HttpMessage& message) {
    Services::HttpReply reply = Services::Get<Services::HttpClient>().Send(message);
    // Name and body are joined without a separator: a 404 with the body "gone" reads
    // "NotFoundgone".
    if (!reply.IsSuccess()) throw VSdkException(StatusName(reply.status) + reply.body);
    return std::move(reply.body);
}

const std::string& ProbeUrl() {
    const SdkSettings& settings = SdkSettings::Current();
    const std::string& language = Engine::App::Device().language;
    if (language == "Persian") return settings.probeUrlFa;
    return language.starts_with("Chinese") ? settings.probeUrlZh : settings.probeUrl;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string jsonBody) {
    auto request = std::make_shared<HttpRequest>();
    request->URL = std::move(url);
    request->RequestType = "POST";
    request->JsonBody = std::move(jsonBody);
    return request;
}

void HttpRequest::Invoke() {
    Services::HttpMessage message{.method = RequestType, .url = URL, .headers = Headers, .timeout = Timeout};
    if (!Engine::Strings::Trim(JsonBody).empty()) {
        message.body = JsonBody;
        // Replaces a Content-Type given in Headers, but only in this message's copy.
        message.headers["Content-Type"] = "application/json";
    }
    if (Try([&] { result = Fetch(message); })) SetDone();
}

std::string HttpRequest::RequireReply() {
    Invoke();
    if (const auto failure = Exception()) std::rethrow_exception(failure);
    if (result.empty()) throw VSdkException("Empty reply from " + URL);
    return result;
}

void NetCheckRequest::Invoke() {
    const auto timeout = Engine::TimeSpan::FromSeconds(TimeoutMs / 1000.0);
    const Services::HttpMessage probe{.url = ProbeUrl(), .timeout = timeout, .keepAlive = false};
    // Here a failure is the answer: Try gives false, and the action still ends as done. The
    // reply's text is dropped.
    result = Try([&] { Fetch(probe); });
    SetDone();
}

void FileGetRequest::Invoke() {
    const Services::HttpMessage download{.url = url, .maxReplyBytes = kMaxDownloadBytes};
    // Fetch finishes before Write is called, so a failed download does not touch the destination.
    if (Try([&] { Engine::Files::Write(destination, Fetch(download)); })) SetDone();
}

}  // namespace Vantor
