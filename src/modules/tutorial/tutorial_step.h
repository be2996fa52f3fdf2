#pragma once

#include <string>

#include "engine/assets/data_asset.h"
#include "engine/scene/routine.h"
#include "modules/tutorial/tutorial_interfaces.h"

namespace Zeltor::OtherModules::Tutorial {

/// One step: a tinted background, a text box and a highlighted target. Its kinds differ in what ends it.
class TutorialStep : public Engine::DataAsset {
public:
    /// Real seconds, during which input is ignored.
    float DelayShow = 0.5F;
    bool CanSkip = false;
    bool IsShowTextBox = true;
    std::string DescriptionKey;
    /// Despite its name: set, the box places itself; clear, it takes the position and anchors below.
    bool UseCustomTextBoxPosition = false;
    Engine::Vec2 TextBoxPosition;
    Engine::Vec2 MinAnchor{0.5F, 0.5F};
    Engine::Vec2 MaxAnchor{0.5F, 0.5F};
    bool IsHideImmediate = false;
    bool IsShowBg = true;
    Engine::Color BgColor = Engine::kClear;

    void Read(const Engine::Json& document) override;

    /// Takes the controller's overlay.
    void Init();
    void AssignCallback(Engine::Action onStart, Engine::Action onEnd);
    void ShowStep(Engine::Action onCompleted);
    /// Ends it without reporting its completion.
    void OnSkip();
    virtual void EndStep();

    virtual void AssignTarget(Engine::SceneObject* target) = 0;
    virtual void RemoveReferences() = 0;

protected:
    virtual void OnShow();
    virtual void OnShowTextBoxCompleted();
    ITutorialUI& UI() const;

private:
    Engine::Routine ShowAfterDelay();

    ITutorialUI* tutorialUI = nullptr;
    Engine::RoutineHandle delay;
    /// The background's own colour, while the step has replaced it.
    std::optional<Engine::Color> previousColor;
    Engine::Action onStepCompleted;
    Engine::Action onStartCallback;
    Engine::Action onEndCallback;
};

}  // namespace Zeltor::OtherModules::Tutorial
