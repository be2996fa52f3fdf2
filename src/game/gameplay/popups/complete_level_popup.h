#pragma once

#include <memory>
#include <vector>

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// The finished picture, the stamps that it earned, and the ways on from here.
class CompleteLevelPopup : public Popup {
public:
    static constexpr auto kPlayState = "CompleteLevelPopup-Play";

    Engine::Ref<Engine::Button> nextBtn;
    Engine::Ref<Engine::Button> ClaimRewardBtn;
    Engine::Ref<Engine::Button> mainMenuBtn;
    Engine::Ref<Engine::Button> btnDownload;
    Engine::Ref<Engine::Image> pictureImg;
    Engine::Ref<Engine::Label> pictureTxt;
    std::vector<Engine::Ref<SimpleItemDataDisplayer>> ClaimItemDisplayers;
    Engine::Ref<Engine::Label> txtNumberStamp;
    Engine::Ref<Engine::SceneObject> goStamps;
    /// Optional.
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::RectTransform> rtPopup;
    // The body's height without stamps and with them.
    float minHeight = 966.4F;
    float fullHeight = 1386;

    const std::shared_ptr<NormalLevelSaveData>& NextNormalLevel() const { return nextNormalLevel; }
    /// Before it is shown.
    void SetNextNormalLevel(std::shared_ptr<NormalLevelSaveData> level) { nextNormalLevel = std::move(level); }
    void Setup(Engine::Sprite completedPicture, std::string pictureName) const;
    void CheckStateNextButton() const;

    /// Acts as the home button.
    Frame* Back() override;

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void ShowStamps() const;
    void ClaimReward();
    void OnClickNextBtn() { Leave(&CompleteLevelPopup::GotoNextLevel); }
    void OnClickMainMenu() { Leave(&CompleteLevelPopup::GoToHome); }
    void Leave(void (CompleteLevelPopup::*step)() const);
    void GotoNextLevel() const;
    void GoToHome() const;
    void OnDownloadButtonClicked() const;

    std::shared_ptr<NormalLevelSaveData> nextNormalLevel;
    bool usedMultiRewards = false;
    bool isLeaving = false;
};

void BuildCompleteLevelPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
