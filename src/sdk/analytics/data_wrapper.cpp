/*
 * Carries a finished record to the server and to and from its stored form. Send checks the remote
 * switch for action records, then NormalSend posts the envelope as JSON and judges the reply. A
 * thrown error means the attempt may be repeated, while a normal return means the record is
 * finished with, even if the server refused it. The switch is read from the config into an atomic,
 * since sending happens on workers.
 */
#include "sdk/analytics/data_wrapper.h"

#include <atomic>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.h"
#include "engine/core/utf8.h"
#include "engine/core/workers.h"
#include "sdk/actions/web_actions.h"
#include "sdk/analytics/messages/action_log.h"
#include "sdk/core/vantor_log.h"
#include "sdk/storage/json_text.h"

namespace Vantor {
namespace {

using Engine::Json;

constexpr double kTimeoutSeconds = 60;
constexpr std::string_view kAccepted = "SS";

/// A copy of the remote flag that workers may read.
struct ActionLogSwitch {
    std::atomic<bool> on = false;
};

void ReadActionLogSwitch() {
    // After any other outcome the flag keeps its last value.
    if (VantorConfig::UpdateFromNet() != ExecState::Succeed) return;
    Engine::Global<ActionLogSwitch>().on = VantorConfig::Instance<ActionLogConfig>()->vCoreAnalyticActionLogEnable;
}

// Leaves out failCount, so an envelope read back from the store starts again at 0.
Json Describe(const DataWrapper& envelope) {
    return {{"MessageType", envelope.MessageType}, {"URL", envelope.URL}, {"data", envelope.Data}};
}

std::string WithoutControlCharacters(std::string_view text) {
    // Works on decoded characters, not bytes: "É" is stored as C3 89, and its second byte alone
    // would look like a control character.
    std::u32string characters = Engine::Utf8::Decode(text);
    std::erase_if(characters, [](char32_t code) { return code < 0x20 || (code >= 0x7f && code <= 0x9f); });
    return Engine::Utf8::Encode(characters);
}

}  // namespace

void DataWrapper::AssignConfigAfterInit() {
    VantorConfig::OnUpdateFromNet().Add(ReadActionLogSwitch);
    // The update is announced a cycle after it came, when the first flush may already have dropped action records.
    VantorMain::OnInitComplete().Add(ReadActionLogSwitch);
}

void DataWrapper::Send() const {
    if (MessageType == DwhActionLog::kType && !Engine::Global<ActionLogSwitch>().on) {
        AnalyticLogger::Error("Action log not enabled, log not send to server");
        return;
    }
    NormalSend();
}

void DataWrapper::NormalSend() const {
    const auto request = HttpRequest::Post(URL, JsonText::Dump(Describe(*this)));
    request->Timeout = Engine::TimeSpan::FromSeconds(kTimeoutSeconds);
    std::string reply;
    try {
        // A failed connection, an unsuccessful status and an empty body all throw here, and so
        // count as worth another try.
        reply = WithoutControlCharacters(request->RequireReply());
    } catch (const std::exception& error) {
        AnalyticLogger::Error(error.what());
        throw;
    }
    // "SS" followed by a line break still matches, as control characters are gone by now; a
    // trailing space would not.
    if (reply == kAccepted) {
        AnalyticLogger::Info(ShortTypeName(MessageType) + " has been sent successfully");
    } else {
        AnalyticLogger::Error(ShortTypeName(MessageType) + " has been sent failed with the response of: " + reply);
    }
}

void DataWrapper::SendInBackground() const {
    // The worker gets its own copy, so the caller's envelope may be destroyed before the send
    // ends.
    Engine::Workers::Run([envelope = *this] {
        try {
            envelope.Send();
        } catch (const std::exception& error) {
            AnalyticLogger::Warning(error.what());
        }
    });
}

std::string RequestList::ToJson() const {
    Json list = Json::array();
    for (const DataWrapper& envelope : envelopes) list.push_back(Describe(envelope));
    return JsonText::Dump(list);
}

RequestList RequestList::FromJson(std::string_view text) {
    RequestList list;
    const Json stored = Engine::ReadJson(text);
    // Throws when the text is not an array, and `at` throws when an entry lacks a member, so one
    // bad entry fails the whole list.
    for (const Json& entry : stored.get_ref<const Json::array_t&>()) {
        const auto member = [&](const char* name) { return entry.at(name).get<std::string>(); };
        list.envelopes.push_back({member("MessageType"), member("URL"), member("data")});
    }
    return list;
}

std::string ShortTypeName(const std::string& messageType) {
    constexpr std::string_view kPrefix = "Dwh";
    // Drops the first three characters without checking them. The minimum keeps substr from
    // throwing on a shorter name: "Dw" gives an empty string.
    return messageType.substr(std::min(kPrefix.size(), messageType.size()));
}

}  // namespace Vantor
