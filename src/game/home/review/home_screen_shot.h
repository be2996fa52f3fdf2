#pragma once

#include <string>

#include "base/singletons/singleton_component.h"
#include "game/shell/screenshot/screen_shot.h"

namespace Mosaiq {

/// Saves a finished map to the gallery from the home scene, which has no board: it builds one for the shot.
class HomeScreenShot : public Zeltor::Base::SingletonBind<HomeScreenShot> {
public:
    Engine::Ref<Mosaiq::ScreenShot> screenShot;

    /// `asMap` is the map's id. It is out of sight throughout, and gone once `callback` has been told.
    Engine::Routine ScreenShot(std::string asMap, std::string mapName, Mosaiq::ScreenShot::OnResult callback);
};

void BuildHomeScreenShot(Engine::Scene& scene);

}  // namespace Mosaiq
