#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/singletons/singleton_component.h"
#include "game/data/gameplay_input_transporter.h"
#include "game/gameplay/board/gameplay_map.h"
#include "game/gameplay/feedback/gameplay_completed_level.h"

namespace Mosaiq {
class ScreenShot;
}

namespace Mosaiq::Gameplay::Scripts {

class BalloonOffer;
class ExperimentFxManager;
class GameplayCoffeTime;
class LessonPlan;

/// Runs one level: saves each move, answers the HUD's buttons, and sees the level to its end or the player home.
class GameplayManager : public Zeltor::Base::SingletonBind<GameplayManager> {
public:
    using Data = GameplayData;

    Engine::Ref<const GameplaySetting> _setting;
    Engine::Ref<GameplayUI> _ui;
    Engine::Ref<SubPictureHolder> subPictureHolder;
    Engine::Ref<GameplayCompletedLevel> completedLevelLogic;
    Engine::Ref<Mosaiq::ScreenShot> screenShot;
    Engine::Ref<ExperimentFxManager> experimentMng;
    Engine::Ref<BalloonOffer> balloon;
    Engine::Ref<GameplayCoffeTime> coffeTime;
    Engine::Ref<LessonPlan> _tutorial;

    /// After the controller has started.
    void SetMap(GameplayMap& map, std::string name);
    /// Null until it is set.
    GameplayMap* Map() const { return myMap; }
    /// From the last piece on.
    bool HasWon() const { return hasWon; }

    /// Only the first call counts.
    void OnEndgame(bool isWin);
    void OnHomeButtonClicked();
    void QuitToHome();
    /// Asks for a coffee break, unless the level is about to end.
    void PlayCoffeTime(Engine::Delegate<> onShowed = {}, Engine::Delegate<> onFailed = {}) const;
    /// Saves the picture to the gallery, and tells whether that worked.
    void ScreenShot(std::function<void(bool)> callback = {}) const;

    bool HasBanner() const { return hasBanner; }
    void SetHasBanner(bool value);
    void UpdateUI() const { _ui->Setup(); }
    /// Asks for an app-open ad in ten seconds.
    void PlayAOA();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GetClickButton(UIButtonName button);
    void GetDistanceVerified(Engine::Transform& place, int slotId);
    void GetClickCorrectPiece(Engine::Transform& piece);
    void GetWrongPiece(Engine::Transform& board);
    void GetItemInventoryChanged() const { UpdateUI(); }
    void OnCorrect(Engine::Transform& from);
    void UseTool(UIButtonName tool) const;
    void OnLoseGame();
    void OnRefillLife(bool isAccept);

    void OnPictureCompleted();
    void CompleteRecord();
    /// Once the background is at hand, or can't be.
    Engine::Routine PlaySweep(std::shared_ptr<const Engine::AssetLoad> background);
    void ShowEndPopup() const;
    Data Measure() const;

    ModePlay modePlay = ModePlay::None;
    Engine::Ref<GameplayMap> myMap;
    std::string mapName;
    double startTime = 0;
    bool hasBanner = true;
    bool hasRefillLife = true;
    bool hasWon = false;
    bool isEndgame = false;
    bool isLeaving = false;
    std::shared_ptr<NormalLevelSaveData> nextNormalLevel;
    Engine::Tween _tweenAoa;
};

}  // namespace Mosaiq::Gameplay::Scripts
