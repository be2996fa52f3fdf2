/*
 * Loads a map under this object, passes it to the screen-shot component, and releases it when the
 * result is in.
 */
#include "game/home/review/home_screen_shot.h"

#include "game/gameplay/maps/map_layout.h"

namespace Mosaiq {

Engine::Routine HomeScreenShot::ScreenShot(std::string asMap, std::string mapName,
                                           Mosaiq::ScreenShot::OnResult callback) {
    const auto operation = InstantiateMap(asMap, Transform());
    co_await operation;
    // Holding the operation in the callback keeps the map until the shot has reported. A failed
    // load ends here too.
    const auto finish = [operation, callback](bool saved) {
        operation->Release();
        Engine::Assets::UnloadUnused();
        callback(saved);
    };
    if (!operation->Result()) co_return finish(false);

    const auto& map = *operation->Result()->Get<Gameplay::Scripts::GameplayMap>();
    map.SetMapForScreenShot();
    screenShot->TakeHiResShot(*map.map, mapName, finish, false);
}

}  // namespace Mosaiq
