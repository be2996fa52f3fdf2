#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Mosaiq {

/// The compass: points from the middle of the screen at a slot, while its time runs down.
class NavigatedArrow : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::Label> timeTxt;
    /// Points to the right while it is not turned.
    Engine::Ref<Engine::Transform> objRotate;
    /// The hand of the dial.
    Engine::Ref<Engine::Transform> clockwise;

    /// An arrow that is playing keeps its time.
    void Setup(float aliveTime, Engine::Transform& destination);
    void Play();
    /// Ends at once, as with the last piece, when there is nothing left to point at.
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    void GetScrollChanged() const;

protected:
    void OnStart() override;

private:
    void CountDown();
    void ShowTime(float seconds) const;
    void End();

    Engine::Ref<Engine::Transform> _destination;
    float _aliveTime = 0;
    bool isPlaying = false;
    Engine::Tween _tween;
    Engine::Tween _tweenClockWise;
};

NavigatedArrow& BuildNavigatedArrow(Engine::SceneObject& parent);

}  // namespace Mosaiq
