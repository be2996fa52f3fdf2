/*
 * Builds the frames that screens, panels and popups are filled into. For a popup, `BarePopupBody`
 * lays down backdrop, body and shield in that order and sets up both animations; `PopupBody` adds
 * the paper, ribbon, title and ways to close. The popup's `onShowing` and `onHidding` then drive
 * the dimmer and the shield, while the returned body is where callers put their content.
 */
#include "game/shell/theme/frames.h"

#include "base/layout/safe_area.h"
#include "base/tweens/transitions.h"
#include "engine/ui/canvas.h"
#include "services/ads/mobile_ads.h"
#include "services/dialog/dimmer.h"

namespace Mosaiq::Ui {

using Engine::Ease;
using Engine::SceneObject;
using Engine::Vec2;
using Zeltor::Base::TweenAnimation;
using Zeltor::Base::TweenFade;
using Zeltor::Base::TweenScale;
using Zeltor::OtherModules::HUD::BasePanel;
using Zeltor::OtherModules::HUD::BasePopup;

namespace {

constexpr float kPanelFadeSeconds = 0.15F;
constexpr float kPopupInSeconds = 0.28F;
constexpr float kPopupOutSeconds = 0.14F;
constexpr float kRibbonHeight = 132;
constexpr float kRibbonRadius = 60;
constexpr float kCrossSize = 92;

void Scale(TweenAnimation& animation, SceneObject& body, float from, float to, float seconds, Ease ease) {
    auto& scale = animation.Add<TweenScale>(body.Transform(), seconds, ease);
    scale.from = Vec2(from);
    scale.to = Vec2(to);
}

/// The second half of a double tap must do nothing, neither on a popup that the first has opened nor on one that it
/// has closed.
void ShieldTransitions(BasePopup& popup) {
    const Engine::Ref shield = &Sheet(popup.Owner(), "Shield", At::Fill(), Engine::kClear).Owner();
    const auto raise = [shield] {
        // Moves above whatever was added to the popup since, or those parts would lie over the
        // shield.
        shield->Transform().SetAsLastSibling();
        shield->SetActive(true);
    };
    // If the popup is already on its way out when the delay ends, the shield has to stay up.
    const auto lower = [shield, &popup] { shield->SetActive(popup.IsHidding()); };
    popup.onHidding.Add(&popup, raise);
    popup.onShowing.Add(&popup, [raise, lower, &popup] {
        raise();
        Engine::DelayedCall(&popup, kPopupInSeconds, lower);
    });
}

}  // namespace

SceneObject& Screen(Engine::Scene& scene, std::string name, Theme::Order order) {
    SceneObject& root = scene.AddRoot(std::move(name));
    Engine::AddScreenCanvas(root, order);
    return root;
}

SceneObject& SafeArea(SceneObject& screen) {
    SceneObject& safe = Group(screen, "SafeArea", At::Fill());
    safe.Add<Zeltor::Base::SafeArea>();
    // A child of the safe area, so the banner's height is taken off on top of the notch's inset.
    return Group(safe, "AboveBanner", At::Fill({.bottom = Services::kBannerHeight}));
}

void Logo(SceneObject& screen) {
    Icon(screen, "logo", At::Centre(0, 200, {900, 350}));
}

TweenAnimation& Animation(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name), Engine::ObjectKind::Plain).Add<TweenAnimation>();
}

SceneObject& PanelBody(BasePanel& panel) {
    SceneObject& root = panel.Owner();
    root.RectTransform().Stretch();
    panel.showAnimation = Animation(root, "Show");
    panel.showAnimation->Add<TweenFade>(root.Add<Engine::CanvasGroup>(), kPanelFadeSeconds).to = 1;
    return root;
}

SceneObject& BarePopupBody(BasePopup& popup, Vec2 size, Engine::Color backdrop) {
    SceneObject& root = popup.Owner();
    root.RectTransform().Stretch();
    auto& group = root.Add<Engine::CanvasGroup>();
    const Engine::Ref dimmer = &Services::Dialog::Dim(Sheet(root, "Backdrop", At::Fill(), backdrop));
    popup.onHidding.Add(&popup, [dimmer] { dimmer->SetLeaving(true); });
    popup.onShowing.Add(&popup, [dimmer] { dimmer->SetLeaving(false); });
    // The ribbon stands 132 / 2 = 66 above the body. Lowering the body by half of that, 33,
    // centres the two together in the space above the banner.
    SceneObject& body = Group(root, "Body", At::Centre(0, (Services::kBannerHeight - kRibbonHeight / 2) / 2, size));
    ShieldTransitions(popup);

    popup.showAnimation = Animation(root, "Show");
    // Ends after 0.14 s, halfway through the 0.28 s of scaling.
    popup.showAnimation->Add<TweenFade>(group, kPopupOutSeconds).to = 1;
    Scale(*popup.showAnimation, body, 0.7F, 1, kPopupInSeconds, Ease::OutBack);

    popup.hideAnimation = Animation(root, "Hide");
    // Starts from the alpha of the moment, so a popup hidden while still fading in does not flash
    // to full first.
    popup.hideAnimation->Add<TweenFade>(group, kPopupOutSeconds).fromCurrent = true;
    Scale(*popup.hideAnimation, body, 1, 0.88F, kPopupOutSeconds, Ease::InQuad);
    return body;
}

ThemedButton& CloseCross(SceneObject& card) {
    // At 92 across, the cross reaches 6 past the card's right edge and 30 above its top.
    ThemedButton& cross = RoundButton(card, "close", At::TopRight(-40, -16, Vec2(kCrossSize)), Theme::kInk);
    // Without a light ring it would sink into the backdrop.
    Icon(cross.Face(), "circle", At::Fill(-10), Theme::kPaper).Transform().SetAsFirstSibling();
    return cross;
}

SceneObject& PopupBody(BasePopup& popup, Vec2 size, const PopupLook& look) {
    SceneObject& body = BarePopupBody(popup, size);
    Card(body, "Paper", At::Fill(), {.face = Theme::kPaper, .radius = 64});

    // The cross with its ring covers the last 40 + 46 + 10 = 96 units inside the right edge, so a
    // margin of 92 + 28 = 120 leaves 24 free.
    const At ribbonPlace = At::TopRow(0, kRibbonHeight, kCrossSize + 28);
    SceneObject& ribbon = Card(body, "Ribbon", ribbonPlace, CardLook::Of(look.ribbon, kRibbonRadius));
    // A long title shrinks rather than run into the round ends.
    constexpr float titleInset = kRibbonRadius * 0.8F;
    popup.titleText = Text(ribbon, "Title", look.title, At::Fill({.left = titleInset, .right = titleInset}),
                           Theme::kTitleText, Engine::kWhite);
    popup.titleText->wrap = false;

    if (look.dismiss != Dismiss::Never) popup.closeButton = CloseCross(body);
    if (look.dismiss == Dismiss::ByCrossOrBackdrop) {
        // The front child is the backdrop only because `BarePopupBody` adds it first; the popup
        // must have no children before that.
        popup.closeTap = popup.Transform().Children().front()->Owner().Add<Engine::Button>();
    }
    return body;
}

}  // namespace Mosaiq::Ui
