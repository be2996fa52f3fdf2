#pragma once

#include "engine/effects/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"

namespace Mosaiq {

/// One lesson on the screen.
class TutorialChild : public Engine::Component {
public:
    // The states of the lessons' animators.
    static constexpr auto kPlay = "Play";
    static constexpr auto kStop = "Stop";

    Engine::Delegate<> OnClickToHide;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Whether the save says that it is still to be given.
    virtual bool CheckComplete() const { return false; }
    virtual void SetComplete() {}
};

/// A lesson that fades in and out. It takes its touches until it is gone, so that the second half of a double tap does
/// not reach the tool beneath it.
class FadingLesson : public TutorialChild {
public:
    Engine::Ref<Engine::Animator> animator;

    void Show() override;
    void Hide() override;
    /// For the end of the fade.
    void HideAnim() const { SetObjectActive(false); }
};

/// Holds the game until the player has tried the glass.
class TutorialClickBinocular : public FadingLesson {
public:
    Engine::Ref<Engine::Button> clickToHideBtn;
    Engine::Delegate<> OnHide;

    void Hide() override;

protected:
    void OnStart() override { clickToHideBtn->onClick.Add(this, &TutorialClickBinocular::Hide); }
};

/// Reminds a player who seems stuck of the glass.
class TutorialClickBinocular2 : public FadingLesson {
public:
    void Setup(float delaySeconds, bool enabled);
    /// After the delay, which starts anew.
    void Show() override;
    void Hide() override;
    void StopCountTime() const { _tween.Kill(); }

private:
    float delayTime = 0;
    bool canPlay = false;
    bool IsShowing = false;
    Engine::Tween _tween;
};

/// Points at the first sticker of the first challenge.
class TutorialDailyClickFirstItem : public TutorialChild {
public:
    Engine::Ref<Engine::Transform> myPointer;
    /// All that the pointer covers as it taps, but for its fading ring.
    Engine::Ref<const Engine::RectTransform> pointerReach;
    Engine::Ref<Engine::SceneObject> sentence;

    /// The pointer moves with `parent` from now on.
    void SetPointerTo(Engine::Transform& parent, Engine::Vec2 worldPosition) const;
    void Show() override { SetShown(CheckComplete()); }
    void Hide() override { SetShown(false); }
    bool CheckComplete() const override;
    void SetComplete() override;

private:
    void SetShown(bool shown) const;
};

/// Holds the game until the player has tried the compass.
class TutorialUsingCompass : public FadingLesson {
public:
    Engine::Ref<Engine::Button> hideBtn;

    bool CheckComplete() const override;
    void SetComplete() override;

protected:
    void OnStart() override;
};

}  // namespace Mosaiq
