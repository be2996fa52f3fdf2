/*
 * Sends each HTTP request on the calling thread and waits there for the reply. Send builds a
 * Transfer, which configures one libcurl easy handle, runs it on a Lane, and lets Finish turn the
 * outcome into a reply or an HttpError. Lanes are pooled under the mutex and handed to one request
 * at a time, so requests from several threads run in parallel and can still reuse open
 * connections. Once the application is stopping, MustGiveUp ends the waiting at a deadline they
 * share.
 */
#include "host/curl_client.h"

#include <algorithm>
#include <array>
#include <functional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/workers.h"

namespace Host {
namespace {

using Services::HttpError;
using Services::HttpMessage;
using Services::HttpReply;

constexpr int kPollMilliseconds = 50;
constexpr long kMaxRedirects = 5;
/// Long enough for the records of the last moment to leave, short enough not to hold up quitting.
constexpr std::chrono::milliseconds kGraceAfterQuit{1000};

template <auto Free>
struct Freed {
    void operator()(auto* handle) const { Free(handle); }
};

/// One request and the reply to it.
class Transfer {
public:
    Transfer(const HttpMessage& message, const std::string& authoritiesFile) : message(message) {
        if (!easy) throw HttpError("Cannot start a request");
        Set(CURLOPT_URL, message.url.c_str());
        Set(CURLOPT_ERRORBUFFER, errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        SetLimits();
        SetSecurity(authoritiesFile);
        SetContent();
    }

    CURL* Handle() const { return easy.get(); }

    HttpReply Finish(CURLcode result) {
        // Checked first, because stopping in Receive also makes libcurl report a write error that
        // would hide the cause.
        if (tooLong) throw HttpError("The reply is longer than " + std::to_string(message.maxReplyBytes) + " bytes");
        if (result != CURLE_OK) throw HttpError(errorText[0] ? errorText.data() : curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(received)};
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(Handle(), option, value);
        if (result != CURLE_OK) throw HttpError(curl_easy_strerror(result));
    }

    void SetLimits() {
        // To libcurl 0 means no limit.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(1, message.timeout.ticks / Engine::TimeSpan::kTicksPerMillisecond));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up waits for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_FORBID_REUSE, message.keepAlive ? 0L : 1L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }

    void SetSecurity(const std::string& authoritiesFile) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that starts on https may not be redirected to plain http; one that starts on
        // http may go to either.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, message.url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!authoritiesFile.empty()) Set(CURLOPT_CAINFO, authoritiesFile.c_str());
    }

    void SetContent() {
        if (message.method == "POST" || !message.body.empty()) {
            // Giving the size lets the body hold zero bytes, and an empty POST still sends a
            // length of 0. libcurl does not copy the body, so the message must outlive the
            // transfer.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body.size()));
            Set(CURLOPT_POSTFIELDS, message.body.data());
        }
        if (message.method == "HEAD") Set(CURLOPT_NOBODY, 1L);
        // The body options above make libcurl choose POST, so a PUT with a body gets its own name
        // back here.
        if (message.method != "POST") Set(CURLOPT_CUSTOMREQUEST, OneLine(message.method).c_str());

        for (const auto& [name, value] : message.headers) AddHeader(fmt::format("{}: {}", name, value));
        // A header without a value keeps libcurl from adding its own.
        if (!message.headers.contains("Content-Type")) AddHeader("Content-Type:");
        AddHeader("Expect:");
        Set(CURLOPT_HTTPHEADER, headers.get());
    }

    void AddHeader(const std::string& line) {
        // Append returns the head of the list, which is new for the first header alone; resetting
        // to the same head again would free the list in use.
        curl_slist* first = curl_slist_append(headers.get(), OneLine(line).c_str());
        if (!first) throw HttpError("Cannot add a header");
        if (!headers) headers.reset(first);
    }

    static const std::string& OneLine(const std::string& text) {
        if (text.find_first_of("\r\n") != std::string::npos) throw HttpError("A header must not hold a line break");
        return text;
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // With a limit of 100 and 90 bytes received, 10 more are kept and 11 end the transfer,
        // since returning less than `size` makes libcurl stop.
        self.tooLong = self.received.size() + size > self.message.maxReplyBytes;
        if (self.tooLong) return 0;
        self.received.append(data, size);
        return size;
    }

    const HttpMessage& message;
    std::string received;
    bool tooLong = false;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, Freed<curl_slist_free_all>> headers;
    // Declared last so that it is cleaned up first, while the headers and the error buffer it
    // points to still exist.
    std::unique_ptr<CURL, Freed<curl_easy_cleanup>> easy{curl_easy_init()};
};

}  // namespace

class CurlClient::Lane {
public:
    /// Nothing when it gave up.
    std::optional<CURLcode> Run(CURL* transfer, const std::function<bool()>& mustGiveUp) {
        if (curl_multi_add_handle(multi.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;
        const auto result = AwaitResult(mustGiveUp);
        // The handle must leave the lane even after giving up, as the Transfer destroys it while
        // the lane lives on.
        curl_multi_remove_handle(multi.get(), transfer);
        return result;
    }

private:
    std::optional<CURLcode> AwaitResult(const std::function<bool()>& mustGiveUp) {
        while (!mustGiveUp()) {
            int count = 0;
            if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
            // Wakes when the connection has something to do, and after about 50 ms at the latest,
            // so that giving up is noticed.
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        return std::nullopt;
    }

    std::unique_ptr<CURLM, Freed<curl_multi_cleanup>> multi{curl_multi_init()};
};

CurlClient::CurlClient(std::string authoritiesFile) : authoritiesFile(std::move(authoritiesFile)) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw HttpError("Cannot start libcurl");
}

CurlClient::~CurlClient() {
    // As members the lanes would outlive this body, yet libcurl's global cleanup must come after
    // them.
    idleLanes.clear();
    curl_global_cleanup();
}

HttpReply CurlClient::Send(const HttpMessage& message) {
    Transfer transfer(message, authoritiesFile);
    auto lane = TakeLane();
    const auto result = lane->Run(transfer.Handle(), [this] { return MustGiveUp(); });
    {
        const std::scoped_lock lock(mutex);
        idleLanes.push_back(std::move(lane));
    }
    if (!result) throw HttpError("The application quit before the reply came");
    return transfer.Finish(*result);
}

bool CurlClient::MustGiveUp() {
    if (!Engine::Workers::IsStopping()) return false;
    const std::scoped_lock lock(mutex);
    // If the first request notices at second 10, all give up at 11; one begun at 10.8 has 0.2
    // seconds left.
    if (!giveUpAt) giveUpAt = Clock::now() + kGraceAfterQuit;
    return Clock::now() >= *giveUpAt;
}

std::unique_ptr<CurlClient::Lane> CurlClient::TakeLane() {
    const std::scoped_lock lock(mutex);
    if (idleLanes.empty()) return std::make_unique<Lane>();
    auto lane = std::move(idleLanes.back());
    idleLanes.pop_back();
    return lane;
}

}  // namespace Host
