#pragma once

#include "engine/core/delegate.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Zeltor::OtherModules::HUD {

class HUD;
class Frame;

/// A frame that is initialised and not open is `Hidding`.
enum class FrameState { NotInitialized, Showing, Hidding, Pausing };
using FrameEvent = Engine::Signal<Frame&>;

/// A panel or a popup on a HUD layer.
class Frame : public Engine::Component {
public:
    // Raised when the transition starts.
    FrameEvent onShowing;
    FrameEvent onHidding;
    FrameEvent onPausing;
    FrameEvent onResuming;

    Engine::Ref<HUD> Hud() const { return hud; }
    void SetHud(HUD& layer);
    bool Initialized() const { return state != FrameState::NotInitialized; }
    bool IsShowing() const { return state == FrameState::Showing; }
    bool IsHidding() const { return state == FrameState::Hidding; }
    bool IsPausing() const { return state == FrameState::Pausing; }
    void SetState(FrameState value) { state = value; }

    /// Only the first call counts.
    Frame& Initialize(HUD& layer);

    // Requests to its own layer.
    void Show();
    void Hide(bool instantly = false);
    void Pause();
    void Resume();
    /// The back key, while this frame is on top.
    virtual Frame* Back();

    // For the layer. A transition that the state does not allow does nothing, and drops its callback.
    Frame& ShowByHUD(Engine::Action callback = {}, bool instantly = false);
    Frame& HideByHUD(Engine::Action callback = {}, bool instantly = false);
    Frame& PauseByHUD(Engine::Action callback = {}, bool instantly = false);
    Frame& ResumeByHUD(Engine::Action callback = {}, bool instantly = false);

protected:
    virtual void OnInitialize(HUD& layer);

    // Each transition, then what it calls when it has ended. Hiding ends at once and the others after two frames.
    virtual void ActiveFrame();
    virtual void OnShowedFrame() { Complete(); }
    virtual void DeactiveFrame() { OnHiddenFrame(); }
    virtual void OnHiddenFrame();
    virtual void PauseFrame();
    virtual void OnPausedFrame() { Complete(); }
    virtual void ResumeFrame();
    virtual void OnResumedFrame() { Complete(); }

    /// Whether the transition in progress skips its animation.
    bool IsInstant() const { return instant; }
    /// What calls `ended` at the end of the transition in progress, unless another one has begun by then: that one
    /// reports its own end.
    Engine::Delegate<> EndOfTransition(void (Frame::*ended)());

private:
    void Begin(FrameState next, const FrameEvent& hook, void (Frame::*transition)(), Engine::Action callback,
               bool instantly);
    void EndAfterTwoFrames(void (Frame::*ended)());
    void Complete() const;

    FrameState state = FrameState::NotInitialized;
    Engine::Ref<HUD> hud;
    Engine::Action onCompleted;
    bool instant = false;
    /// Counts the transitions that have begun.
    int transitionNumber = 0;
};

}  // namespace Zeltor::OtherModules::HUD
