#pragma once

#include "engine/core/date_time.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/data/configs/gameplay_setting.h"

namespace Mosaiq::Gameplay::Scripts {

/// An ad break, once enough time has passed without an ad: a gift for a rewarded one, or else an interstitial.
class GameplayCoffeTime : public Engine::Component {
public:
    Engine::Ref<Engine::Image> coverImg;
    Engine::Ref<Engine::Image> iconImg;

    /// Starts the clock. Without this there are no breaks.
    void Setup(const GameplaySetting& setting);
    /// Calls `showed` when a break has ended with an ad, and `failed` when there was no break or no ad.
    void Show(Engine::Delegate<> showed, Engine::Delegate<> failed);
    /// Starts again with the first, and shortest, gap.
    void ResetCount();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Whether a break is due.
    bool OnCheck() const;
    void ShowPopup();
    void OnDeclined();
    void OnWatched(const Inventory::ItemPtr& reward);
    void Hide();

    Engine::Ref<const GameplaySetting> gameplaySetting;
    bool isShowing = false;
    int showTimes = 0;
    /// In UTC, so that no break comes of the clocks changing.
    Engine::DateTime lasttimeShowed;
    Engine::Delegate<> onShowed;
    Engine::Delegate<> onFailed;
    Engine::Tween _tweenScale;
};

GameplayCoffeTime& BuildCoffeeTime(Engine::SceneObject& screen);

}  // namespace Mosaiq::Gameplay::Scripts
