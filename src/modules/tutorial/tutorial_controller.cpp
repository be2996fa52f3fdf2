#include "modules/tutorial/tutorial_controller.h"

#include <algorithm>

namespace Zeltor::OtherModules::Tutorial {

void TutorialController::Init(ITutorialConfig& newConfig, std::shared_ptr<ITutorialSave> save, ITutorialUI& overlay) {
    isInitialized = false;
    config = &newConfig;
    saver = std::move(save);
    ui = &overlay;

    const auto oneReady = [this, waiting = std::make_shared<int>(3)] {
        if (--*waiting == 0) isInitialized = true;
    };
    config->Init(oneReady);
    ui->Init(oneReady);
    saver->Init([this, oneReady] { saver->Load([oneReady](bool) { oneReady(); }); });
}

bool TutorialController::IsUsable() const {
    if (!isInitialized) {
        Log("Tutorial is not initialize");
    } else if (!config->EnableTutorial()) {
        Log("Tutorial is disabled");
    } else {
        return true;
    }
    return false;
}

void TutorialController::ShowTutorial(int key, Engine::Action onCompleted, const Engine::Action& onFailed) {
    TutorialData* tutorial = nullptr;
    if (IsUsable()) {
        tutorial = isShowingTutorial ? nullptr : config->FindTutorialData(key);
        if (!tutorial) Log(isShowingTutorial ? "Tutorial is showing" : fmt::format("Not have key: {}", key));
    }
    if (!tutorial && onFailed) onFailed();
    if (!tutorial || !tutorial->CanShowTutorial()) return;

    isShowingTutorial = true;
    curTutorialData = tutorial;
    tutorial->Show([this, onCompleted = std::move(onCompleted)] {
        isShowingTutorial = false;
        if (config->EnableSkipAll()) ui->SetShowSkipAllButton(false);
        if (onCompleted) onCompleted();
    });
    if (isShowingTutorial && config->EnableSkipAll()) ui->SetShowSkipAllButton(true);
}

bool TutorialController::IsCurrent(int key) const {
    if (!curTutorialData) {
        Log("curTutorialData null");
    } else if (curTutorialData->Key != key) {
        Log(fmt::format("{} is't showing. Because {} is showing", key, curTutorialData->Key));
    } else {
        return true;
    }
    return false;
}

void TutorialController::ShowCurrentStep(int key) {
    if (!IsUsable()) return;
    if (!isShowingTutorial) return Log("Tutorial is not showing");
    if (IsCurrent(key)) curTutorialData->ForceShowCurrentStep();
}

void TutorialController::EndCurrentStep(int key) {
    if (IsUsable() && IsCurrent(key)) curTutorialData->EndCurrentStep();
}

void TutorialController::Skip() {
    if (isShowingTutorial) curTutorialData->Skip();
}

void TutorialController::SkipAll() {
    Skip();
    if (saver) saver->SetTutorialCompleted();
}

bool TutorialController::IsTutorialCompleted() const {
    return saver && saver->IsTutorialCompleted() && !isShowingTutorial;
}

bool TutorialController::CheckTutorialCompleted(const Keys& keys) const {
    return CheckExtraTutorialCompleted(keys) || IsTutorialCompleted();
}

bool TutorialController::CheckExtraTutorialCompleted(const Keys& keys) const {
    if (!IsUsable()) return true;
    for (const int key : keys) {
        const TutorialData* tutorial = config->FindTutorialData(key);
        if (isShowingTutorial && tutorial == curTutorialData) return false;
        if ((tutorial && !tutorial->IsActive) || saver->CheckHasKey(key)) return true;
    }
    return false;
}

bool TutorialController::IsShowingExtraTutorial(int key) const {
    return IsUsable() && isShowingTutorial && config->FindTutorialData(key) == curTutorialData;
}

TutorialData* TutorialController::Assignable(int key) const {
    return isInitialized && config->EnableTutorial() ? config->FindTutorialData(key) : nullptr;
}

TutorialStep* TutorialController::AssignableStep(int key, int stepIndex) const {
    const TutorialData* tutorial = Assignable(key);
    return tutorial ? tutorial->GetTutorialStep(stepIndex) : nullptr;
}

void TutorialController::AssignTarget(int key, int stepIndex, Engine::SceneObject* target) const {
    if (TutorialStep* step = AssignableStep(key, stepIndex)) step->AssignTarget(target);
}

void TutorialController::AssignCallBackStep(int key, int stepIndex, Engine::Action onStart,
                                            Engine::Action onEnd) const {
    if (!onStart && !onEnd) return;
    if (TutorialStep* step = AssignableStep(key, stepIndex)) step->AssignCallback(std::move(onStart), std::move(onEnd));
}

void TutorialController::AssignSkipCallBack(int key, Engine::Action onSkip) const {
    if (TutorialData* tutorial = Assignable(key); tutorial && onSkip) tutorial->AssignSkipCallBack(std::move(onSkip));
}

void TutorialController::RemoveReference() const {
    if (!config) return;
    for (const auto& tutorial : config->AllTutorials()) tutorial->RemoveReference();
}

void TutorialController::SaveKeys(const Keys& keys) const {
    if (!saver) return;
    if (std::ranges::find_first_of(keys, config->GetEndTutorialKeys()) != keys.end()) {
        saver->SetTutorialCompleted();
    } else {
        saver->Save(keys, [](bool) {});
    }
}

void TutorialController::ForceSave() const {
    if (saver) saver->PushSave([](bool) {});
}

void TutorialController::Log(std::string_view log) const {
    if (config && config->EnableLog()) Engine::Log::Info("[Tutorial] {}", log);
}

}  // namespace Zeltor::OtherModules::Tutorial
