#pragma once

#include <memory>

#include "base/displayers/collector.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"

namespace Mosaiq {

/// Null in the blank cells before the first of the month.
using ChallengeDayPtr = std::shared_ptr<DailyChallengeSaveData>;

class ChallengeDayDisplayer : public Zeltor::Base::SelectableDisplayer<ChallengeDayPtr> {
public:
    Engine::Ref<Engine::Image> imgBG;
    Engine::Ref<Engine::Label> txtDay;
    Engine::Ref<Engine::SceneObject> goClaimed;
    /// Where the selection frame goes.
    Engine::Ref<Engine::RectTransform> rtSelected;
    /// A day that is past.
    Engine::Sprite disableBGSprite;
    Engine::Sprite currentBGSprite;
    Engine::Sprite incomingBGSprite;
    Engine::Sprite completedBGSprite;

    void Show() override;
    void HighlightSelected(Engine::RectTransform& rtHighlight) const;

private:
    const Engine::Sprite& Background() const;
};

class ChallengeDayCollector
    : public Zeltor::Base::SelectableDisplayerCollector<ChallengeDayPtr, ChallengeDayDisplayer> {
public:
    /// By the day of the month; null when no cell has it.
    ChallengeDayDisplayer* GetDisplayerByDay(int day) const;
};

class DayOfWeekDisplayer : public Engine::Component {
public:
    Engine::Ref<Engine::Label> txtName;
    Engine::Ref<Engine::Image> imgSelected;

    void ShowSelected(bool show) const { imgSelected->SetObjectActive(show); }
};

}  // namespace Mosaiq
