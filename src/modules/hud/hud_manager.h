#pragma once

#include <vector>

#include "base/singletons/singleton_component.h"
#include "modules/hud/hud.h"

namespace Zeltor::OtherModules::HUD {

/// One in every scene with layers: offers them the back key, from the top down.
class HUDManager : public Base::SingletonBind<HUDManager> {
public:
    void Add(HUD& hud);
    bool Remove(const HUD& hud) { return std::erase(huds, &hud) > 0; }
    void SetActiveAllHUD(bool active) const;
    /// Touches and the back key alike.
    void IgnoreUserInput(bool ignore);

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// The lowest first.
    std::vector<Engine::Ref<HUD>> huds;
};

}  // namespace Zeltor::OtherModules::HUD
