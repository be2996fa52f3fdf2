#pragma once

#include <vector>

#include "base/components/timer.h"
#include "game/home/challenge/calendar.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// The month's challenges. Any day can be played: for free once in a while, and for medals at any time.
class DailyChallengePanel : public BasePanel {
public:
    // Of the selected day.
    Engine::Ref<Engine::Label> txtName;
    Engine::Ref<Engine::Image> imgMap;
    Engine::Ref<SimpleItemDataDisplayer> rewardDisplayer;
    Engine::Ref<Engine::RectTransform> rtHighlight;

    Engine::Ref<Engine::Label> txtMonth;
    /// Sunday first.
    std::vector<Engine::Ref<DayOfWeekDisplayer>> dayofWeeks;
    Engine::Ref<ChallengeDayCollector> challengeDayCollector;

    Engine::Ref<Engine::Button> btnTimePlay;
    Engine::Ref<Engine::Label> txtTime;
    Engine::Ref<Zeltor::Base::Timer> timer;
    Engine::Ref<Engine::Button> btnBuyPlay;
    Engine::Ref<SimpleItemDataDisplayer> priceDisplayer;
    /// Starts a free play without the notice.
    bool isShowingTutorial = false;

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void Refresh();
    void ShowMonth();
    void ShowFreePlay();
    void ShowDay(int day) const;
    void OnDailyChallengeSelected(ChallengeDayDisplayer& cell);
    void OnTimePlayButtonClicked();
    void OnBuyPlayButtonClicked();
    void PlayForFree();
    void GoToGameplay();

    /// Of the month.
    int selectedDay = 0;
};

void BuildDailyChallengePanel(Engine::SceneObject& root);

}  // namespace Mosaiq
