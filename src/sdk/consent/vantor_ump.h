#pragma once

#include <functional>
#include <vector>

#include "engine/core/delegate.h"
#include "sdk/remoteconfig/vantor_config.h"

namespace Vantor {

struct VantorUMPConfig : VantorConfig {
    /// A `VantorUMP::ConfigResult`.
    int v_ump_consent = 1;
    /// Asks every player again, once.
    bool v_reset_cmp = false;

    std::vector<RemoteKey> Keys() override {
        return {{"v_ump_consent", &v_ump_consent}, {"v_reset_cmp", &v_reset_cmp}};
    }
};

/// Obtains the player's privacy consent before ads start. Main thread only.
namespace VantorUMP {

enum class ConfigResult {
    /// Nobody is asked.
    None,
    /// The mediation starts at once; only the mobile ads wait for the form.
    MediationWithoutCmp,
    /// Both wait, and the mediation is told what the player answered.
    MediationWithCmp,
};

/// Returns at once. Any callback may be empty. The player may take any time to answer, so the callbacks must not rely
/// on the scene that passed them.
void ShowConsentForm(std::function<void(bool consent)> setMediationConsent, Engine::Action startMobileAds,
                     Engine::Action askTrackingPermission);

/// Whether the settings must offer `ShowPrivacyOptionsForm`.
bool RequirePrivacyOptionsForm();
void ShowPrivacyOptionsForm();

}  // namespace VantorUMP
}  // namespace Vantor
