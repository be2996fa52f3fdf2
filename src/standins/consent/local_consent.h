#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"
#include "services/consent.h"

namespace StandIns {

/// Asks every player once, with a dialog, and keeps the answer in the preferences. Ads may be requested after either
/// answer; only an accepted one lists the ad mediation as consented to.
class LocalConsent final : public Services::Consent {
public:
    // For tests.
    bool failUpdate = false;
    bool failForm = false;

    void Update(Services::ConsentRequest request, Done done) override;
    Services::ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    void ShowFormIfRequired(Done done) override;
    bool IsPrivacyOptionsFormRequired() const override;
    void ShowPrivacyOptionsForm(Done done) override;
    void Reset() override;

private:
    void ShowForm(Done done);

    /// What the last update found; an answer holds over it.
    Services::ConsentStatus statusWithoutAnswer = Services::ConsentStatus::Unknown;
    Engine::Ref<Engine::SceneObject> form;
};

}  // namespace StandIns
