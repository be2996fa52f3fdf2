/*
 * Runs the consent flow on the device: Update decides whether consent is needed, the form asks for
 * it, and the preferences keep the answer. Two things make up the state: the stored answer, which
 * survives a restart, and the result of the last update, which doesn't. Status puts the answer
 * first, whereas the privacy form depends on the update alone. So Update has to succeed before any
 * form can open, even for a player who has already answered.
 */
#include "standins/consent/local_consent.h"

#include <fmt/core.h>

#include "engine/core/prefs.h"
#include "engine/core/workers.h"
#include "engine/input/input.h"
#include "standins/consent/consent_layout.h"

namespace StandIns {
namespace {

using Services::Consent;
using Services::ConsentError;
using Services::ConsentStatus;

enum ErrorCode { kUnavailable = 2, kInvalidOperation = 3 };

std::string AnswerKey() {
    return std::string(Consent::kAdditionalConsentKey);
}

void StoreAnswer(bool accepted) {
    const std::string_view id = Consent::kMediationProviderId;
    // With an id of 7, accepting stores "2~7~dv." and declining stores "2~~dv.7": the id moves
    // from the consented list to the merely disclosed one.
    Engine::Prefs::SetString(AnswerKey(), accepted ? fmt::format("2~{}~dv.", id) : fmt::format("2~~dv.{}", id));
}

/// A real service never answers inside the call.
void AnswerNextFrame(Consent::Done done, std::optional<ConsentError> error = {}) {
    Engine::Workers::PostToMainThread([done = std::move(done), error = std::move(error)] { done(error); });
}

}  // namespace

void LocalConsent::Update(Services::ConsentRequest request, Done done) {
    // A failed update leaves the earlier result in place, so a stored answer or an earlier "not
    // required" still allows ads.
    if (failUpdate) return AnswerNextFrame(std::move(done), ConsentError{kUnavailable, "The update failed"});
    statusWithoutAnswer = request.underAgeOfConsent ? ConsentStatus::NotRequired : ConsentStatus::Required;
    AnswerNextFrame(std::move(done));
}

ConsentStatus LocalConsent::Status() const {
    // Only the key's presence counts, not its text: a refusal is an answer too and gives Obtained.
    return Engine::Prefs::HasKey(AnswerKey()) ? ConsentStatus::Obtained : statusWithoutAnswer;
}

bool LocalConsent::CanRequestAds() const {
    return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

void LocalConsent::ShowFormIfRequired(Done done) {
    // Before any update the status is Unknown, which leads to ShowForm and there to the "no form"
    // error.
    CanRequestAds() ? AnswerNextFrame(std::move(done)) : ShowForm(std::move(done));
}

bool LocalConsent::IsPrivacyOptionsFormRequired() const {
    // The stored answer is left out on purpose of this check: it stays true after the player has
    // answered, so the choice can be changed later.
    return statusWithoutAnswer == ConsentStatus::Required;
}

void LocalConsent::ShowPrivacyOptionsForm(Done done) {
    ShowForm(std::move(done));
}

void LocalConsent::Reset() {
    Engine::Prefs::DeleteKey(AnswerKey());
    statusWithoutAnswer = ConsentStatus::Unknown;
}

void LocalConsent::ShowForm(Done done) {
    if (failForm || !IsPrivacyOptionsFormRequired()) {
        return AnswerNextFrame(std::move(done), ConsentError{kUnavailable, "No form is available"});
    }
    if (form) return AnswerNextFrame(std::move(done), ConsentError{kInvalidOperation, "A form is already showing"});

    form = Engine::SceneObject::Create("ConsentDialog");
    form->KeepAcrossScenes();
    const auto close = [this, done = std::move(done)](std::optional<bool> accepted) {
        // A button and the back key may both come in the frame that closes it.
        if (!form) return;
        if (accepted) StoreAnswer(*accepted);
        // The member is emptied before the dialog is destroyed and before done runs, so a second
        // close in the same frame stops at the check above, and done finds no form showing.
        std::exchange(form, {})->Destroy();
        done(std::nullopt);
    };
    BuildConsentDialog(*form, [close](bool accepted) { close(accepted); });
    // As a real form does, it takes the back key as a dismissal that changes no choice.
    Engine::Input::Capture({form.Get(), [close] { close(std::nullopt); }});
}

}  // namespace StandIns
