#pragma once

#include "base/tweens/tween_animation.h"
#include "game/shell/items/item_displayers.h"

namespace Mosaiq {

/// One claimed item, which stays out of sight until its turn.
class ClaimedRewardItemDisplayer : public Zeltor::Base::Displayer<Inventory::ItemPtr> {
public:
    Engine::Ref<SimpleItemDataDisplayer> itemDisplayer;
    /// It must take time.
    Engine::Ref<Zeltor::Base::TweenAnimation> daShow;

    void Show() override;
    /// Brings it into sight.
    void Show(Engine::Action onShowed);
    void Hide();
};

/// Reveals the claimed items one by one.
class ClaimedRewardItemCollector
    : public Zeltor::Base::DisplayerCollector<Inventory::ItemPtr, ClaimedRewardItemDisplayer> {
public:
    /// Before each item.
    float showDelay = 0.5F;

    /// Calls back whenever no item is appearing any more, and at once without items.
    void StartShow(Engine::Action callback);
    void HideAll();

private:
    Engine::Routine Reveal();
    void OnDisplayerShowed();

    Engine::Action onShowed;
    Engine::RoutineHandle revealing;
    int showingCount = 0;
};

}  // namespace Mosaiq
