/*
 * Lays out both heart offers with one shared builder; they differ in title, confirm label and
 * popup class, and through the class in the ad placement.
 */
#include "game/gameplay/challenge/refill_life_popup.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {
namespace {

void BuildOffer(RefillLifePopup& popup, const std::string& title, const std::string& confirm) {
    Engine::SceneObject& body = Ui::PopupBody(popup, {860, 980}, {title, Ui::Dismiss::Never, Theme::kReward});
    Ui::Rays(body, At::Top(0, -290, {440, 440}));
    Ui::Icon(body, "heart_broken", At::Top(0, -290, {250, 250}));
    Ui::Text(body, "Message", "Watch an ad to get all your hearts back and carry on.", At::TopRow(-530, 130, 70));
    // The popup's OnStart subscribes to confirmBtn, so the button has to be assigned while the
    // popup is being built.
    popup.confirmBtn = Ui::RewardButton(body, confirm, At::Bottom(0, 286, {520, Theme::kTouchSize}), "video_ad");
    // Giving up takes the role of the close button, so it declines the offer through
    // OnCloseButtonClicked.
    popup.closeButton = Ui::PlainButton(body, "Give up", At::Bottom(0, 120, {520, Theme::kTouchSize}));
}

}  // namespace

void BuildRefillLifePopup(Engine::SceneObject& root) {
    BuildOffer(root.Add<RefillLifePopup>(), "Out of hearts", "Refill");
}

void BuildRetryPopup(Engine::SceneObject& root) {
    BuildOffer(root.Add<RetryPopup>(), "Try again?", "Retry");
}

}  // namespace Mosaiq
