#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/pointer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace StandIns {

/// A placeholder for a full-screen ad. It stands above the game, takes all its input and outlasts its scenes.
/// A tap anywhere or the back key closes it; while a reward is still to be earned, only its close button does.
class AdCard final : public Engine::Component, public Engine::ClickHandler {
public:
    enum class Kind { Interstitial, Rewarded, AppOpen };

    static constexpr float kRewardSeconds = 3;

    Engine::Action onRewarded;
    Engine::Action onClosed;

    // Only a rewarded card has these. `earned` takes the place of `countdown` when that has run out.
    Engine::Ref<Engine::SceneObject> countdown;
    Engine::Ref<Engine::Label> txtCountdown;
    Engine::Ref<Engine::Image> imgProgress;
    Engine::Ref<Engine::SceneObject> earned;

    /// There is room for one at a time, whichever service shows it.
    static bool IsAnyOpen();
    static AdCard& Open(Kind kind);
    void Close();

    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { Dismiss(); }

private:
    void Dismiss();
    Engine::Routine CountDown();

    bool isCountingDown = false;
};

}  // namespace StandIns
