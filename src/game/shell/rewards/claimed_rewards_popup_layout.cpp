/*
 * Builds both claimed-reward popups from one layout; they differ only in the component class.
 * Build() sets up the row of items, the two buttons and the animations that bring Continue in. The
 * number of items is left open here, as the collector makes its tiles with BuildItem() when it is
 * filled.
 */
#include "base/tweens/transitions.h"
#include "engine/ui/layout/line_layout.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {
namespace {

using Engine::Ease;
using Engine::SceneObject;
using Zeltor::Base::TweenAnimation;

constexpr Engine::Vec2 kTileSize{230, 230};
/// Longer than the gap between two items, so that the reveal reports once, after the last.
constexpr float kItemSeconds = 0.56F;

// The animation hangs from `parent`, not from `target`, because the target is switched off while
// it is out of sight. It grows the target to full size once `delay` has passed.
TweenAnimation& PopIn(SceneObject& parent, Engine::Transform& target, float seconds, float delay = 0) {
    TweenAnimation& animation = Ui::Animation(parent, "PopIn");
    auto& grow = animation.Add<Zeltor::Base::TweenScale>(target, seconds, Ease::OutBack);
    grow.to = {1, 1};
    grow.delay = delay;
    return animation;
}

void BuildItem(SceneObject& root) {
    root.RectTransform().SetSizeDelta(kTileSize);
    auto& view = root.Add<ClaimedRewardItemDisplayer>();
    view.itemDisplayer = Ui::ItemTile(root, At::Fill());
    view.daShow = PopIn(root, view.itemDisplayer->Transform(), kItemSeconds);
}

void Build(ClaimedRewardsPopup& popup) {
    SceneObject& body = Ui::PopupBody(
        popup, {900, 980}, {.title = "Your Reward", .dismiss = Ui::Dismiss::Never, .ribbon = Theme::kReward});
    Ui::Rays(body, At::Top(0, -330, {560, 560}), Theme::kProgress.WithAlpha(0.6F));

    SceneObject& row = Ui::Group(body, "Items", At::TopRow(-320, kTileSize.y));
    auto& layout = row.Add<Engine::HorizontalLayout>();
    layout.childAlignment = Engine::Align::Centre;
    layout.spacing = 36;
    popup.claimedRewardItemCollector = row.Add<ClaimedRewardItemCollector>();
    popup.claimedRewardItemCollector->layout = row.Transform();
    popup.claimedRewardItemCollector->viewTemplate = {"Reward", BuildItem};

    // The two buttons close up when there is no offer.
    SceneObject& buttons = Ui::Group(body, "Buttons", At::BottomRow(215, 300));
    auto& column = buttons.Add<Engine::VerticalLayout>();
    column.childAlignment = Engine::Align::Centre;
    column.spacing = 36;
    const At buttonPlace = At::Centre(0, 0, {540, Theme::kTouchSize});
    auto& multiply = Ui::RewardButton(buttons, "Multiply", buttonPlace, "video_ad");
    popup.btnDoubleRewards = multiply;
    popup.txtMulti = multiply.label;

    // The column places this group, not the button inside it. The group stays active while the
    // button is hidden, so its room is kept and the offer above does not jump when Continue
    // appears.
    SceneObject& way = Ui::Group(buttons, "Way", buttonPlace);
    popup.btnTapToContinue = Ui::PrimaryButton(way, "Continue", At::Fill());
    // With an offer the button has fully grown after 0.8 + 0.3 = 1.1 seconds, without one after
    // 0.25.
    popup.daLongShowContinueButton = PopIn(way, popup.btnTapToContinue->Transform(), 0.3F, 0.8F);
    popup.daShortShowContinueButton = PopIn(way, popup.btnTapToContinue->Transform(), 0.25F);
}

}  // namespace

void BuildClaimedRewardsPopup(SceneObject& root) {
    Build(root.Add<ClaimedRewardsPopup>());
}

void BuildIngameClaimedRewardPopup(SceneObject& root) {
    Build(root.Add<IngameClaimedRewardPopup>());
}

}  // namespace Mosaiq
