/*
 * Builds the dialog that asks for consent to personalised ads and passes the chosen button to the
 * callback as true or false. It neither stores the answer nor closes itself; both are left to the
 * callback.
 */
#include "standins/consent/consent_layout.h"

#include "services/dialog/dialog.h"

namespace StandIns {

using namespace Services;

void BuildConsentDialog(Engine::SceneObject& root, const std::function<void(bool accepted)>& answer) {
    auto& card = Dialog::Card(root, Dialog::Layer::Consent, {920, 820});
    Dialog::Badge(card, "ui/check", Palette::kAction);
    Dialog::Title(card, "Your privacy", {{0, 230}, {800, 100}});
    Dialog::Body(card,
                 "Ads keep Mosaiq free. May our ad partners use data from this device to choose them for you?"
                 "<br><br>You can change this in the settings.",
                 {{0, -5}, {780, 340}});

    // Centred at -210 and 210, two buttons of this width leave a gap of 40 between them and 60 to
    // each side of the card.
    constexpr Engine::Vec2 kButtonSize{380, Dialog::kButtonHeight};
    auto& decline = Dialog::TextButton(card, "Decline", {{-210, -280}, kButtonSize}, Dialog::kSecondary);
    // Each button keeps its own copy of the callback, so the caller's may go out of scope once the
    // dialog is built.
    decline.onClick.Add(&root, std::bind_front(answer, false));
    auto& accept = Dialog::TextButton(card, "Accept", {{210, -280}, kButtonSize});
    accept.onClick.Add(&root, std::bind_front(answer, true));
}

}  // namespace StandIns
