#pragma once

#include <memory>
#include <vector>

#include "base/displayers/collector.h"
#include "game/data/saves/daily/daily_reward_save_data.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

using RewardDayPtr = std::shared_ptr<DailyRewardStateSaveData>;

/// One day of the cycle. It shows either its one reward or what its box holds.
class DailyRewardDisplayer : public Zeltor::Base::SelectableDisplayer<RewardDayPtr> {
public:
    Engine::Ref<Engine::Label> txtDay;
    Engine::Ref<Engine::Image> imgIcon;
    Engine::Ref<Engine::Label> txtAmont;
    /// Optional.
    Engine::Ref<Engine::Label> txtName;
    /// For a box; those that it has no reward for are hidden.
    std::vector<Engine::Ref<SimpleItemDataDisplayer>> claimRewards;
    Engine::Ref<Engine::SceneObject> goClaimed;
    Engine::Ref<Engine::SceneObject> goHighlightCurrent;

    /// As a day that is still to come.
    void Show() override;
    void SetClaimed() const { goClaimed->SetActive(true); }
    void SetCurrentDay() const { goHighlightCurrent->SetActive(true); }
    /// A missed day. It can't be claimed late.
    void SetReClaim();
};

class DailyRewardCollector : public Zeltor::Base::SelectableDisplayerCollector<RewardDayPtr, DailyRewardDisplayer> {
public:
    /// The cells of the cycle, which the layout places.
    std::vector<Engine::Ref<DailyRewardDisplayer>> createdDisplayers;

protected:
    void OnCreate() override { displayers = createdDisplayers; }
};

}  // namespace Mosaiq
