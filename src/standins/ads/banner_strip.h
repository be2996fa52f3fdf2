#pragma once

#include "engine/scene/scene_object.h"
#include "services/ads/mediation_sdk.h"

namespace StandIns {

/// A placeholder for a banner. It follows one edge of the safe area, above the game and across its scenes.
class BannerStrip final : public Engine::Component {
public:
    explicit BannerStrip(Services::BannerEdge edge) : edge(edge) {}

    /// Destroy the returned root to take it away.
    static Engine::SceneObject& Open(Services::BannerEdge edge);

protected:
    void OnLateFrame() override;

private:
    Services::BannerEdge edge;
};

}  // namespace StandIns
