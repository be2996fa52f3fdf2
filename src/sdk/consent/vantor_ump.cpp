/*
 * Runs one consent pass: waits a short while for the remote config, takes a mode from it, lets the
 * consent service update and show its form, then hands the outcome to the caller's callbacks.
 * Control goes from the coroutine to `AfterGetRemoteConfig`, and from there through the service's
 * replies to `OnConsentInfoUpdated` and `OnFormDismissed`. One global `Flow` keeps the callbacks
 * and the mode between these steps, so a second `ShowConsentForm` replaces the callbacks of a pass
 * still under way.
 */
#include "sdk/consent/vantor_ump.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "sdk/core/vantor_main.h"
#include "services/consent.h"
#include "services/services.h"

namespace Vantor::VantorUMP {
namespace {

namespace Log = Engine::Log;
using Services::Consent;
using MaybeError = std::optional<Services::ConsentError>;

constexpr std::string_view TCF_TL_CONSENT = Consent::kAdditionalConsentKey;
constexpr std::string_view IS_CONSENT_VALUE = Consent::kMediationProviderId;
constexpr const char* RESET_CMP = "v_reset_cmp";
constexpr double kRemoteConfigWaitSeconds = 5;

Consent& Api() {
    return Services::Get<Consent>();
}

std::string_view StatusName() {
    constexpr std::array kNames{"Unknown", "NotRequired", "Required", "Obtained"};
    // The names must stay in the numeric order of the status. A value past the fourth makes `at`
    // throw instead of reading beyond the array.
    return kNames.at(static_cast<std::size_t>(Api().Status()));
}

// Without "~dv" in the text, `find` gives npos and `substr` keeps all of it. An id has to equal a
// whole piece, so 12 is not found in 123.
bool MediationHasConsent() {
    const std::string stored = Engine::Prefs::GetString(std::string(TCF_TL_CONSENT));
    // The ids after "~dv" were disclosed to the player, not consented to.
    const auto ids = Engine::Strings::Split(std::string_view(stored).substr(0, stored.find("~dv")), ".~");
    return std::ranges::find(ids, IS_CONSENT_VALUE) != ids.end();
}

/// One callback that fails must not keep the others from starting their ads.
template <class Callback, class... Args>
void Call(const Callback& callback, Args... args) {
    if (callback) Engine::Guarded([&] { callback(args...); });
}

class Flow {
public:
    std::function<void(bool)> setMediationConsent;
    Engine::Action startMobileAds;
    Engine::Action askTrackingPermission;

    Engine::Routine CoWaitRemoteConfig() {
        // Cleared before subscribing, so that an update seen by an earlier pass does not end this
        // wait.
        _onRemoteConfig = false;
        VantorConfig::OnUpdateFromNet().Add(this, &Flow::OnRemoteConfig);
        // The wait ends at the first update or at the deadline: begun at second 12, it gives up
        // after second 17 and goes on with the config at hand.
        const double deadline = Engine::Time::RealSeconds() + kRemoteConfigWaitSeconds;
        while (!_onRemoteConfig && Engine::Time::RealSeconds() <= deadline) co_await Engine::NextFrame();

        const auto config = VantorConfig::Instance<VantorUMPConfig>();
        // Copied once, so a config that arrives while the form is open does not change the mode of
        // this pass.
        _configResult = config->v_ump_consent;
        if (config->v_reset_cmp) ResetOnce();
        AfterGetRemoteConfig();
    }

private:
    void OnRemoteConfig() { _onRemoteConfig = true; }
    bool Is(ConfigResult mode) const { return _configResult == static_cast<int>(mode); }

    static void ResetOnce() {
        // The key's presence, not its value, marks the reset as done. It is written before `Reset`
        // runs, so even a reset that throws is not repeated.
        if (Engine::Prefs::HasKey(RESET_CMP)) return;
        Log::Info("VantorUMP > Reset CMP");
        Engine::Prefs::SetInt(RESET_CMP, 1);
        Api().Reset();
    }

    void AfterGetRemoteConfig() {
        Log::Info("VantorUMP > AfterGetRemoteConfig: {}", _configResult);
        // These two modes tell the mediation "yes" without an answer. With mode 1 it hears true
        // here, `PassOnAnswer` later leaves it out, and only the mobile ads depend on the form.
        if (Is(ConfigResult::None) || Is(ConfigResult::MediationWithoutCmp)) Call(setMediationConsent, true);
        if (Is(ConfigResult::None)) {
            Call(startMobileAds);
            Call(askTrackingPermission);
            return;
        }
        Log::Info("VantorUMP > AfterGetRemoteConfig === ConsentStatus: {}", StatusName());
        Api().Update({.underAgeOfConsent = false}, std::bind_front(&Flow::OnConsentInfoUpdated, this));
    }

    void OnConsentInfoUpdated(const MaybeError& error) {
        Log::Info("VantorUMP > OnConsentInfoUpdated === {}", _configResult);
        if (error) {
            Log::Error("VantorUMP > OnConsentInfoUpdated === Error Code: {}, Message: {}", error->code, error->message);
            // No form follows a failed update, so the mediation gets the answer that is already
            // stored.
            PassOnAnswer();
            return;
        }
        Log::Info("VantorUMP > OnConsentInfoUpdated === ConsentStatus: {}", StatusName());
        Api().ShowFormIfRequired(std::bind_front(&Flow::OnFormDismissed, this));
    }

    void OnFormDismissed(const MaybeError& error) {
        Log::Info("VantorUMP > LoadAndShowConsentFormIfRequired");
        // Comes before the error check and before `startMobileAds`, so the consent is passed on
        // after a failed form too, and ahead of the mobile ads.
        PassOnAnswer();
        if (error) {
            Log::Error("VantorUMP > LoadAndShowConsentFormIfRequired ===  Error Code: {}, Message: {}", error->code,
                       error->message);
        } else if (Api().CanRequestAds()) {
            Log::Info("VantorUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
            Call(startMobileAds);
        }
    }

    void PassOnAnswer() {
        if (Is(ConfigResult::MediationWithCmp)) {
            const bool consent = MediationHasConsent();
            Log::Info("VantorUMP > CallIronSourceSetConsentEvent: {}", Engine::Strings::FlagText(consent));
            Call(setMediationConsent, consent);
        }
        Call(askTrackingPermission);
    }

    int _configResult = 0;
    bool _onRemoteConfig = false;
};

}  // namespace

void ShowConsentForm(std::function<void(bool)> setMediationConsent, Engine::Action startMobileAds,
                     Engine::Action askTrackingPermission) {
    // The service's replies and the config event are bound to this object's address, so it must
    // outlive the call; a local would not.
    Flow& flow = Engine::Global<Flow>();
    flow.setMediationConsent = std::move(setMediationConsent);
    flow.startMobileAds = std::move(startMobileAds);
    flow.askTrackingPermission = std::move(askTrackingPermission);
    Log::Info("Start CoWaitRemoteConfig");
    VantorMain::Instance().StartRoutine(flow.CoWaitRemoteConfig());
}

bool RequirePrivacyOptionsForm() {
    return Api().IsPrivacyOptionsFormRequired();
}

void ShowPrivacyOptionsForm() {
    Log::Info("VantorUMP > ShowPrivacyOptionsForm");
    Api().ShowPrivacyOptionsForm([](const MaybeError& error) {
        if (error) Log::Error("VantorUMP > ShowPrivacyOptionsForm === Error: {}", error->message);
    });
}

}  // namespace Vantor::VantorUMP
