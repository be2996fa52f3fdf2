/*
 * Asks the install-referrer service for its answer and passes it to one of two callbacks.
 */
#include "tracking/device_origin.h"

#include "engine/core/log.h"
#include "services/services.h"
#include "services/tracking/install_referrer.h"

namespace Zeltor::Tracking {
namespace {

void Report(const AndroidReferrer::Callback& success, const AndroidReferrer::Callback& fail,
            const Services::ReferrerAnswer& answer) {
    if (!answer.error) {
        // Success is called unchecked, so it must hold a function, while fail may be empty.
        if (answer.referrer) success(*answer.referrer);
        return;
    }
    const auto& [responseCode, message] = *answer.error;
    Engine::Log::Error("Error occurred!");
    if (message) Engine::Log::Error("Exception message: {}", *message);
    Engine::Log::Error("Response code: {}", responseCode);
    // The caller gets the message alone, or "Unknown" without one; the response code goes only to
    // the log.
    if (fail) fail(message.value_or("Unknown"));
}

}  // namespace

void AndroidReferrer::GetInstallReferrer(Callback success, Callback fail) {
    Services::Get<Services::InstallReferrer>().Fetch(std::bind_front(Report, std::move(success), std::move(fail)));
}

}  // namespace Zeltor::Tracking
