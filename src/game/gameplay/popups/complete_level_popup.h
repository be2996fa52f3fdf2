#pragma once

#include <memory>

#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/gameplay/popups/completion_popup.h"

namespace Mosaiq {

/// The finished picture, the stamps that it earned, and the ways on from here.
class CompleteLevelPopup : public CompletionPopup {
public:
    Engine::Ref<Engine::Button> ClaimRewardBtn;
    Engine::Ref<Engine::Button> mainMenuBtn;
    Engine::Ref<Engine::Button> btnDownload;
    Engine::Ref<Engine::Label> txtNumberStamp;
    Engine::Ref<Engine::SceneObject> goStamps;
    Engine::Ref<Engine::RectTransform> rtPopup;
    // The body's height without stamps and with them.
    float minHeight = 966.4F;
    float fullHeight = 1386;

    const std::shared_ptr<NormalLevelSaveData>& NextNormalLevel() const { return nextNormalLevel; }
    /// Before it is shown.
    void SetNextNormalLevel(std::shared_ptr<NormalLevelSaveData> level) { nextNormalLevel = std::move(level); }
    void CheckStateNextButton() const;

    /// Acts as the home button.
    Frame* Back() override;

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void ShowStamps() const;
    void ClaimReward();
    void OnClickNextBtn();
    void OnClickMainMenu();
    void GotoNextLevel() const;
    void OnDownloadButtonClicked() const;

    std::shared_ptr<NormalLevelSaveData> nextNormalLevel;
};

void BuildCompleteLevelPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
