#pragma once

#include <string_view>

#include "base/singletons/singleton.h"
#include "modules/tutorial/tutorial_data.h"

namespace Zeltor::OtherModules::Tutorial {

/// Runs one keyed tutorial at a time, and knows which are done. What it refuses, it says in its log.
class TutorialController : public Base::Singleton<TutorialController> {
public:
    /// It is ready once all three have reported that they are. The configuration and the overlay stay for good.
    void Init(ITutorialConfig& newConfig, std::shared_ptr<ITutorialSave> save, ITutorialUI& overlay);

    // Null before `Init`.
    ITutorialConfig* Config() const { return config; }
    ITutorialSave* Saver() const { return saver.get(); }
    ITutorialUI* UI() const { return ui; }

    /// When the tutorial is done, or its turn has not come, neither callback runs.
    void ShowTutorial(int key, Engine::Action onCompleted = {}, const Engine::Action& onFailed = {});
    /// Even when a step is showing; for tutorials that do not move on by themselves.
    void ShowCurrentStep(int key);
    void EndCurrentStep(int key);
    void Skip();
    void SkipAll();

    /// The whole tutorial is done, and none is running.
    bool IsTutorialCompleted() const;
    /// Whether any of these is done. All are when the whole tutorial is, and while tutorials can't run.
    bool CheckTutorialCompleted(const Keys& keys) const;
    /// The same, for tutorials that the end of the whole one does not finish.
    bool CheckExtraTutorialCompleted(const Keys& keys) const;
    bool IsShowingExtraTutorial(int key) const;

    void AssignTarget(int key, int stepIndex, Engine::SceneObject* target) const;
    void AssignCallBackStep(int key, int stepIndex, Engine::Action onStart = {}, Engine::Action onEnd = {}) const;
    void AssignSkipCallBack(int key, Engine::Action onSkip = {}) const;
    /// Every step drops its target.
    void RemoveReference() const;

    /// An end key finishes the whole tutorial instead of being recorded.
    void SaveKeys(const Keys& keys) const;
    void ForceSave() const;

    void Log(std::string_view log) const;

private:
    bool IsUsable() const;
    bool IsCurrent(int key) const;
    /// The tutorial that may be prepared under this key, or null.
    TutorialData* Assignable(int key) const;
    TutorialStep* AssignableStep(int key, int stepIndex) const;

    ITutorialConfig* config = nullptr;
    std::shared_ptr<ITutorialSave> saver;
    ITutorialUI* ui = nullptr;
    Engine::Ref<TutorialData> curTutorialData;
    bool isInitialized = false;
    bool isShowingTutorial = false;
};

}  // namespace Zeltor::OtherModules::Tutorial
