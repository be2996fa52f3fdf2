#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/game_enums.h"
#include "game/gameplay/feedback/wrong_signal.h"
#include "game/gameplay/gameplay_event_manager.h"
#include "game/gameplay/tools/finding_piece_circle.h"
#include "game/gameplay/tools/navigated_arrow.h"

namespace Engine {
class Scene;
}

namespace Mosaiq {
class PrizeButtonGUI;
}

namespace Mosaiq::Gameplay::Scripts {

/// The header, the footer with the tray and the tools, and the hearts. Its buttons only raise `OnClickButton`.
class GameplayUI : public Engine::Component {
public:
    using UIButtonName = Scripts::UIButtonName;

    /// A tool's button, which shows how many are left or that an ad pays for a use.
    struct Tool {
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Label> countTxt;
        Engine::Ref<Engine::SceneObject> countBadge;
        Engine::Ref<Engine::SceneObject> adBadge;
    };

    Engine::Ref<PrizeButtonGUI> _prizeButtonGUI;
    Tool find;
    Tool navigator;
    Engine::Ref<Engine::SceneObject> userLifeArea;
    std::vector<Engine::Ref<Engine::Image>> heartFilledImgs;
    Engine::Ref<Engine::SceneObject> footerArea;
    /// The tray's backing, which carries `waitingPieceArea`.
    Engine::Ref<Engine::Transform> bgWaitingArea;
    Engine::Ref<Engine::Transform> waitingPieceArea;
    Engine::Ref<Engine::Label> collectedPieceTxt;
    Engine::Ref<Engine::Label> totalPieceTxt;
    Engine::Ref<NavigatedArrow> navigatedArrow;
    Engine::Ref<WrongSignal> wrongSignal;
    Engine::Ref<FindingPieceCircle> findingCircle;

    void Init(ModePlay mode);
    /// Shows what the inventory holds of the two tools.
    void Setup() const;
    int TotalHeart() const { return static_cast<int>(heartFilledImgs.size()); }
    int HeartsLeft() const { return totalHeart; }
    void DecreaseLife();
    void ResetTotalHeart(int count);
    /// How much of the board's top and bottom the hearts and the footer cover.
    Engine::Edges CoveredEdges() const;
    void HideFooter() const { footerArea->SetActive(false); }

    Engine::Transform& WaitingPieceArea() const { return *waitingPieceArea; }
    void MoveWaitingAreaTo(Engine::Transform& area) const;
    void MoveWaitingAreaToDefault() const { MoveWaitingAreaTo(footerArea->Transform()); }

    static void OnClickSetting() { Click(UIButtonName::Setting); }
    static void OnClickFindPiece() { Click(UIButtonName::FindItem); }
    static void OnClickNavigator() { Click(UIButtonName::NavigatorItem); }
    static void OnClickShop() { Click(UIButtonName::Shop); }
    static void OnClickHome() { Click(UIButtonName::Home); }
    static void OnClickReward() { Click(UIButtonName::Reward); }

private:
    static void Click(UIButtonName button) { GameplayEventManager::Get().OnClickButton.Raise(button); }

    int totalHeart = 0;
    Engine::Tween _tweenHeart;
};

GameplayUI& BuildGameplayUI(Engine::Scene& scene);

}  // namespace Mosaiq::Gameplay::Scripts
