/*
 * Empties the cover's fill while a line of stars travels from the begin marker to the height of
 * the end marker. Assign must place both markers first, since PlayNormal reads their positions.
 */
#include "game/gameplay/feedback/gameplay_completed_level.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace Mosaiq {

void GameplayCompletedLevel::Assign(Engine::Vec2 beginPos, Engine::Vec2 endPos) const {
    paintingBeginPos->SetPosition(beginPos);
    paintingEndPos->SetPosition(endPos);
}

void GameplayCompletedLevel::PlayNormal(Engine::Image& coverImage, float totalTime, Engine::Delegate<> onComplete) {
    lightStarFx->Transform().SetPosition(paintingBeginPos->Position());
    lightStarFx->Play();
    coverImage.fillAmount = 1;
    Engine::FillTo(coverImage, 0, totalTime).Ease(Engine::Ease::Linear);
    // The same time and the same linear ease as the fill keep the stars level with the cover's
    // edge.
    Engine::MoveYTo(lightStarFx->Transform(), paintingEndPos->Position().y, totalTime)
        .Ease(Engine::Ease::Linear)
        .OnComplete(this, [this, onComplete] {
            lightStarFx->Stop();
            onComplete();
        });
}

}  // namespace Mosaiq
