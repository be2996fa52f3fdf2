#pragma once

#include "base/components/timer.h"
#include "base/widgets/base_progress_bar.h"
#include "engine/effects/animator.h"
#include "engine/ui/controls/button.h"
#include "game/shell/theme/at.h"

namespace Mosaiq {

/// The gift in the header: the way to the next milestone, and a box that stirs once that can be claimed.
class PrizeButtonGUI : public Engine::Component {
public:
    /// The bar fills from empty when it is shown.
    bool runProgressAtStart = false;
    Engine::Ref<Zeltor::Base::BaseProgressBar> pbPrize;
    /// Optional: it opens the bonus-prize popup.
    Engine::Ref<Engine::Button> btnButton;
    Engine::Ref<Zeltor::Base::Timer> timer;
    /// On the box, with the state "open".
    Engine::Ref<Engine::Animator> boxAnim;

    void Show();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OnButtonClicked();
    void OnPrizeStickerChanged() const;
    void CheckTimeRemain();
    void CheckCanClaim() const;
};

namespace Ui {
/// 340 x 132 unless a size is given.
PrizeButtonGUI& PrizeButton(Engine::SceneObject& parent, At at);
}  // namespace Ui

}  // namespace Mosaiq
