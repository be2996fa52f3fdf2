#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "game/home/levels/home_panel.h"
#include "game/shell/scenes/scene_initializable.h"

namespace Mosaiq {

/// Opens the tab that the player has come home from, and then offers the daily reward.
class HomeSceneInitializable : public SceneInitializable {
public:
    Engine::Routine IInitialize() override;
    Engine::Routine Release() override;

protected:
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    static Engine::Routine CheckShowDailyReward();

    /// Decoded behind the loader, all of them until the level lists have cells, and from then on those within their
    /// reach, so that no list has to wait for a picture.
    std::shared_ptr<Engine::SpriteLoad> thumbnails;
    std::vector<std::string> thumbnailsInReach;
    HomePanel::InSight lastInSight;
};

void BuildHomeScene(Engine::Scene& scene);

}  // namespace Mosaiq
