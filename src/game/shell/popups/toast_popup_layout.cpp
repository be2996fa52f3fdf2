/*
 * Builds the toast as a badge whose canvas group is faded in and out, and which lets touches
 * through.
 */
#include "base/tweens/transitions.h"
#include "game/shell/popups/toast_popup.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildToastPopup(Engine::SceneObject& root) {
    using Zeltor::Base::TweenFade;
    auto& popup = root.Add<ToastPopup>();
    At::Point({0.5F, 0.3F}, 0, 0, {820, 130}).ApplyTo(root.RectTransform());
    auto& group = root.Add<Engine::CanvasGroup>();
    group.blocksTouches = false;
    popup.messageText = Ui::Badge(root, "Toast", "", At::Fill(), Theme::kInk);

    popup.daShowToast = Ui::Animation(root, "Show");
    popup.daShowToast->Add<TweenFade>(group, 0.2F).to = 1;
    popup.daHideToast = Ui::Animation(root, "Hide");
    auto& fadeOut = popup.daHideToast->Add<TweenFade>(group, 0.3F);
    fadeOut.from = 1;
    // The delay is the time to read the message: 0.2 fading in, 1.4 waiting and 0.3 fading out
    // make 1.9 in all.
    fadeOut.delay = 1.4F;
}

}  // namespace Mosaiq
