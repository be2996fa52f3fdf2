/*
 * Moves a frame between hidden, showing and paused. Show, Hide, Pause and Resume pass the request
 * to the HUD, while the ByHUD methods check the current state and start the transition through
 * Begin. The state changes when a transition starts, not when it ends, so a frame can be hidden
 * while it is still appearing.
 */
#include "modules/hud/frame.h"

#include "base/helpers/engine_helper.h"
#include "modules/hud/hud.h"

namespace Zeltor::OtherModules::HUD {

void Frame::SetHud(HUD& layer) {
    hud = layer;
}

Frame& Frame::Initialize(HUD& layer) {
    if (!Initialized()) {
        SetHud(layer);
        OnInitialize(layer);
    }
    return *this;
}

void Frame::OnInitialize(HUD& /*layer*/) {
    // ShowByHUD accepts only a frame in this state, so an override has to keep it for the first
    // show to work.
    state = FrameState::Hidding;
}

void Frame::Show() {
    hud->Show(this);
}

void Frame::Hide(bool instantly) {
    hud->Hide(this, nullptr, instantly);
}

void Frame::Pause() {
    hud->Pause(this);
}

void Frame::Resume() {
    hud->Resume(this);
}

Frame* Frame::Back() {
    hud->BackToPrevious();
    return this;
}

// In another state the call does nothing, and the callback is dropped without being run.
Frame& Frame::ShowByHUD(Engine::Action callback, bool instantly) {
    if (IsHidding()) Begin(FrameState::Showing, onShowing, &Frame::ActiveFrame, std::move(callback), instantly);
    return *this;
}

Frame& Frame::HideByHUD(Engine::Action callback, bool instantly) {
    if (IsShowing() || IsPausing())
        Begin(FrameState::Hidding, onHidding, &Frame::DeactiveFrame, std::move(callback), instantly);
    return *this;
}

Frame& Frame::PauseByHUD(Engine::Action callback, bool instantly) {
    if (IsShowing()) Begin(FrameState::Pausing, onPausing, &Frame::PauseFrame, std::move(callback), instantly);
    return *this;
}

Frame& Frame::ResumeByHUD(Engine::Action callback, bool instantly) {
    if (IsPausing()) Begin(FrameState::Showing, onResuming, &Frame::ResumeFrame, std::move(callback), instantly);
    return *this;
}

void Frame::Begin(FrameState next, const FrameEvent& hook, void (Frame::*transition)(), Engine::Action callback,
                  bool instantly) {
    onCompleted = std::move(callback);
    instant = instantly;
    state = next;
    // Raised before the transition, which captures it for its delayed end. If a show took number 4
    // and a hide then takes 5, the show's end finds 4 against 5 and does nothing.
    ++transitionNumber;
    hook.Raise(*this);
    (this->*transition)();
}

void Frame::ActiveFrame() {
    SetObjectActive(true);
    EndAfterTwoFrames(&Frame::OnShowedFrame);
}

void Frame::OnHiddenFrame() {
    // Deactivated before the callback runs, so that a callback which shows the frame again is not
    // undone.
    SetObjectActive(false);
    Complete();
}

void Frame::PauseFrame() {
    EndAfterTwoFrames(&Frame::OnPausedFrame);
}

void Frame::ResumeFrame() {
    EndAfterTwoFrames(&Frame::OnResumedFrame);
}

void Frame::EndAfterTwoFrames(void (Frame::*ended)()) {
    Base::Helper::EngineHelper::DelayFrame(*this, 2, EndOfTransition(ended));
}

Engine::Delegate<> Frame::EndOfTransition(void (Frame::*ended)()) {
    return {this, [this, ended, number = transitionNumber] {
                if (number == transitionNumber) (this->*ended)();
            }};
}

void Frame::Complete() const {
    // A copy, since the callback may start the next transition.
    if (const Engine::Action callback = onCompleted) callback();
}

}  // namespace Zeltor::OtherModules::HUD
