#pragma once

#include "modules/tutorial/tutorial_step.h"

namespace Zeltor::OtherModules::Tutorial {

/// For a game's classes of key constants to derive from.
class TutorialKey {
protected:
    TutorialKey() = default;
};

/// One tutorial: a numbered run of steps.
class TutorialData : public Engine::DataAsset {
public:
    int Key = 0;
    std::string KeyName;
    /// One of these must be done first.
    Keys NeedDoneKeys;
    Keys NotShowWhenDoneKeys;
    /// The key is recorded after this many steps; at 0 or less, as the tutorial starts.
    int SaveAtStep = 0;
    std::vector<std::shared_ptr<TutorialStep>> steps;
    bool AutoNextStep = true;
    /// An inactive tutorial counts as done.
    bool IsActive = true;

    void Read(const Engine::Json& document) override;

    void Init() const;
    bool CanShowTutorial() const;
    void Show(Engine::Action callback);
    /// Refused while a step is showing.
    void ShowCurrentStep();
    void ForceShowCurrentStep();
    void EndCurrentStep();
    void OnStepCompleted();
    void Skip();
    void End();

    /// Null, with a log line, outside the steps.
    TutorialStep* GetTutorialStep(int index) const;
    void AssignSkipCallBack(Engine::Action onSkip) { onSkipCallback = std::move(onSkip); }
    void RemoveReference() const;

private:
    void RecordKey() const;

    Engine::Action onCompleted;
    Engine::Action onSkipCallback;
    int stepIndex = 0;
    bool isShowingStep = false;
};

}  // namespace Zeltor::OtherModules::Tutorial
