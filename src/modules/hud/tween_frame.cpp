/*
 * Runs a frame's transitions through optional animations. Each override tries Play and falls back
 * on the plain Frame version when there is no animation or the transition is instant.
 */
#include "modules/hud/tween_frame.h"

namespace Zeltor::OtherModules::HUD {

void TweenFrame::OnInitialize(HUD& layer) {
    Frame::OnInitialize(layer);
    for (const auto& animation : {showAnimation, hideAnimation, pauseAnimation, resumeAnimation}) {
        if (animation) animation->Initialize();
    }
}

void TweenFrame::ActiveFrame() {
    // A hide or pause still running would go on animating the frame while it is being shown.
    if (hideAnimation) hideAnimation->Stop(false);
    if (pauseAnimation) pauseAnimation->Stop(false);
    SetObjectActive(true);
    if (Play(showAnimation, &TweenFrame::OnShowedFrame)) return;
    // Shown without its animation, it must not keep the look that hiding left it with.
    if (showAnimation) {
        for (const auto& transition : showAnimation->transitions) {
            if (transition) transition->ToEndState();
        }
    }
    Frame::ActiveFrame();
}

void TweenFrame::DeactiveFrame() {
    // Left running, they would report the hide's callback a second time.
    for (const auto& animation : {showAnimation, pauseAnimation, resumeAnimation}) {
        if (animation) animation->Stop(false);
    }
    if (!Play(hideAnimation, &TweenFrame::OnHiddenFrame)) Frame::DeactiveFrame();
}

void TweenFrame::PauseFrame() {
    if (!Play(pauseAnimation, &TweenFrame::OnPausedFrame)) Frame::PauseFrame();
}

void TweenFrame::ResumeFrame() {
    if (!Play(resumeAnimation, &TweenFrame::OnResumedFrame)) Frame::ResumeFrame();
}

// True means that the animation has been given the call to `ended`, so the caller must not run the
// Frame version as well, or the transition would have two ends.
bool TweenFrame::Play(Base::TweenAnimation* animation, void (Frame::*ended)()) {
    if (!animation || IsInstant()) return false;
    animation->Play(EndOfTransition(ended));
    return true;
}

}  // namespace Zeltor::OtherModules::HUD
