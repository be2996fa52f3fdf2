#pragma once

#include "game/gameplay/popups/completion_popup.h"

namespace Mosaiq {

/// The end of a challenge, or of a piece of the big picture. An ad adds the map's extra rewards.
class CompleteDailyPopup : public CompletionPopup {
public:
    Engine::Ref<Engine::Button> x2RewardBtn;

    /// Acts as the button that leads on.
    Frame* Back() override;

protected:
    void OnStart() override;

private:
    void OnClickX2Reward();
    void GetX2Reward();
    void OnClickNextBtn() { Leave("complete_daily", &GoToHome); }
};

void BuildCompleteDailyPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
