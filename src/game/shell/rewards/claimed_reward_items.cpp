/*
 * Puts claimed items on view one after another: Reveal() waits, counts an item in and starts its
 * animation, and the end of that animation counts it out again.
 */
#include "game/shell/rewards/claimed_reward_items.h"

#include "base/helpers/yielder.h"

namespace Mosaiq {

void ClaimedRewardItemDisplayer::Show() {
    if (Model()) itemDisplayer->SetModel(Model()).Show();
}

void ClaimedRewardItemDisplayer::Show(Engine::Action onShowed) {
    itemDisplayer->SetObjectActive(true);
    daShow->Play(std::move(onShowed));
}

void ClaimedRewardItemDisplayer::Hide() {
    daShow->Stop(false);
    itemDisplayer->SetObjectActive(false);
}

void ClaimedRewardItemCollector::StartShow(Engine::Action callback) {
    onShowed = std::move(callback);
    if (Capacity() == 0) return onShowed();
    revealing = StartRoutine(Reveal());
}

Engine::Routine ClaimedRewardItemCollector::Reveal() {
    showingCount = 0;
    for (int i = 0; i < Capacity(); ++i) {
        co_await Zeltor::Base::Helper::Yielder::Wait(showDelay);
        ++showingCount;
        GetDisplayer(i)->Show([this] { OnDisplayerShowed(); });
    }
}

void ClaimedRewardItemCollector::OnDisplayerShowed() {
    // With a delay of 0.5 and animations of 0.56, the second item starts at 1.0 while the first
    // runs until 1.06. The count goes 1, 2, 1 and reaches 0 only after the last.
    if (--showingCount == 0) onShowed();
}

void ClaimedRewardItemCollector::HideAll() {
    // First, or the routine would go on bringing items into sight after they are hidden.
    revealing.Stop();
    for (const auto& view : GetDisplayers()) view->Hide();
}

}  // namespace Mosaiq
