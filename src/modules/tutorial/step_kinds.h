#pragma once

#include "engine/ui/controls/button.h"
#include "modules/tutorial/tutorial_step.h"

namespace Zeltor::OtherModules::Tutorial {

/// Ends when the player presses the highlighted button.
class FocusButtonStep : public TutorialStep {
public:
    /// The press only takes the highlight down, and the step waits for `EndCurrentStep`.
    bool useManualEndStep = false;

    void Read(const Engine::Json& document) override;
    void AssignTarget(Engine::SceneObject* target) override;
    void RemoveReferences() override { btnTarget = nullptr; }
    void EndStep() override;

protected:
    void OnShow() override;

private:
    void OnTargetClicked();
    void TakeHighlightDown();

    Engine::Ref<Engine::Button> btnTarget;
    bool highlighted = false;
};

/// Ends on a tap anywhere, once its text box has appeared. Its target is optional.
class TapScreenStep : public TutorialStep {
public:
    void AssignTarget(Engine::SceneObject* value) override;
    void RemoveReferences() override { target = nullptr; }
    void EndStep() override;

protected:
    void OnShow() override;
    void OnShowTextBoxCompleted() override;

private:
    Engine::Ref<Engine::SceneObject> target;
};

}  // namespace Zeltor::OtherModules::Tutorial
