#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace Mosaiq::Gameplay::Scripts {

/// Flies through its way-points and back, carrying tools that a tap and an ad will get.
class HotAirBalloon : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    // The balloon on its way out, and on its way back.
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Button> rotateBtn;
    std::vector<Engine::Ref<Engine::Transform>> paths;
    /// They show the tool that is offered.
    std::vector<Engine::Ref<Engine::Image>> icons;
    Engine::Sprite glassSprite;
    Engine::Sprite comprassSprite;

    /// In world units a second.
    void Setup(float speed) { velocity = speed; }
    void Setup(int itemConstantId, int amount);
    /// The flights that it has started.
    int CountPlayTime() const { return countPlayTime; }
    void Play(Engine::Delegate<> onCompleted = {});
    void Hide();

protected:
    void OnStart() override;

private:
    void SetToBeginPos();
    void MoveToNextPos();
    void TurnBack();
    void Face(bool forward) const;
    void FlyOn(void (HotAirBalloon::*then)());
    void OnClick();
    void HandOver();

    float velocity = 0;
    int nextPosIdx = 0;
    int curItemConstantId = 0;
    int curAmount = 0;
    int countPlayTime = 0;
    Engine::Delegate<> OnMoveToEndPos;
    Engine::Tween _tweenMove;
    Engine::Tween _tweenFade;
};

}  // namespace Mosaiq::Gameplay::Scripts
