/*
 * Runs a timed pointer: Play fades it in, CountDown runs the clock and the hand, and End fades it
 * out. Setup has to come before Play, which reads the time and destination it stores. Scrolling
 * the board turns the pointer again.
 */
#include "game/gameplay/tools/navigated_arrow.h"

#include <fmt/format.h>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/gameplay/gameplay_event_manager.h"

namespace Mosaiq {
namespace {

constexpr float kFadeSeconds = 0.25F;
constexpr int kHalfTurns = 8;

}  // namespace

void NavigatedArrow::OnStart() {
    _canvasGroup->alpha = 0;
    Gameplay::Scripts::GameplayEventManager::Get().OnScrollChanged.Add(this, [this] { GetScrollChanged(); });
}

void NavigatedArrow::Setup(float aliveTime, Engine::Transform& destination) {
    _aliveTime = aliveTime;
    _destination = destination;
}

void NavigatedArrow::Play() {
    _tween.Kill();
    _tweenClockWise.Kill();
    // Has to be set before GetScrollChanged below, which does nothing while the arrow is idle.
    isPlaying = true;
    Transform().SetPosition({});
    clockwise->SetLocalRotation(0);
    ShowTime(_aliveTime);
    GetScrollChanged();
    // The clock starts only after the fade, so the full time stands still for the first quarter of
    // a second.
    _tween = Engine::FadeTo(*_canvasGroup, 1, kFadeSeconds).OnComplete(this, &NavigatedArrow::CountDown);
}

void NavigatedArrow::CountDown() {
    // Eight half turns share the whole time: with 20 seconds each takes 2.5, and the hand goes
    // round four times.
    _tweenClockWise = Engine::LocalRotateTo(*clockwise, -180, _aliveTime / kHalfTurns, Engine::RotateMode::LocalAxisAdd)
                          .Ease(Engine::Ease::Linear)
                          .Loops(kHalfTurns, Engine::LoopType::Incremental);
    _tween = Engine::TweenValue(*this, _aliveTime, 0, _aliveTime, [this](float seconds) { ShowTime(seconds); })
                 .Ease(Engine::Ease::Linear)
                 .OnComplete(this, &NavigatedArrow::End);
}

void NavigatedArrow::ShowTime(float seconds) const {
    // Pads to five characters, so 9.5 shows as 09.50.
    timeTxt->text = fmt::format("{:05.2f}", seconds);
}

void NavigatedArrow::Stop() {
    if (!isPlaying) return;
    // End stops only the hand, so the running fade or countdown has to be killed here.
    _tween.Kill();
    End();
}

void NavigatedArrow::End() {
    isPlaying = false;
    _tweenClockWise.Kill();
    clockwise->SetLocalRotation(0);
    _tween = Engine::FadeTo(*_canvasGroup, 0, kFadeSeconds);
}

void NavigatedArrow::GetScrollChanged() const {
    if (!isPlaying || !_destination) return;
    objRotate->SetRotation(Engine::AngleOf(_destination->Position() - objRotate->Position()));
}

}  // namespace Mosaiq
