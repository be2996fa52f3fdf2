#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int code = 0;
    std::string message;
};

struct ConsentRequest {
    bool underAgeOfConsent = false;
};

/// Asks the player what ads may know, and remembers the answer. Main thread only, and so are its callbacks.
class Consent {
public:
    /// Called once, with an error when the step failed.
    using Done = std::function<void(const std::optional<ConsentError>&)>;

    /// The preference in which a form leaves "VERSION~ID.ID~dv.ID.ID": the providers that the player consented to,
    /// then those that were only disclosed.
    static constexpr std::string_view kAdditionalConsentKey = "IABTCF_AddtlConsent";
    /// The ad mediation among those providers.
    static constexpr std::string_view kMediationProviderId = "2878";

    virtual ~Consent() = default;

    /// Finds out whether this player has to be asked. No form shows before it has succeeded.
    virtual void Update(ConsentRequest request, Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void ShowFormIfRequired(Done done) = 0;

    /// Whether the player must be offered a way to change the answer.
    virtual bool IsPrivacyOptionsFormRequired() const = 0;
    virtual void ShowPrivacyOptionsForm(Done done) = 0;

    /// Forgets the answer.
    virtual void Reset() = 0;
};

}  // namespace Services
