/*
 * Keeps the layers sorted by order and offers them the back key from the highest down until one
 * takes it.
 */
#include "modules/hud/hud_manager.h"

#include <algorithm>

#include "engine/ui/events/event_system.h"

namespace Zeltor::OtherModules::HUD {

void HUDManager::Add(HUD& hud) {
    // Null entries must go before the sort, which reads each layer's order. Layers of equal order
    // stay as added, so the latest is asked first.
    std::erase_if(huds, [&hud](const auto& old) { return !old || old == &hud; });
    huds.emplace_back(hud);
    std::ranges::stable_sort(huds, {}, [](const auto& layer) { return layer->order; });
}

void HUDManager::SetActiveAllHUD(bool active) const {
    for (const auto& hud : huds) hud->SetActive(active);
}

void HUDManager::IgnoreUserInput(bool ignore) {
    Engine::EventSystem::Current().SetEnabled(!ignore);
    SetEnabled(!ignore);
}

void HUDManager::OnFrame() {
    // The bound is checked again because a handler may shorten the list.
    for (std::size_t i = huds.size(); i-- > 0;) {
        if (i < huds.size() && huds[i]->OnUpdate()) return;
    }
}

void HUDManager::OnDestroy() {
    // The event system outlives the scene that switched it off.
    if (!IsEnabled()) Engine::EventSystem::Current().SetEnabled(true);
    SingletonBind::OnDestroy();
}

}  // namespace Zeltor::OtherModules::HUD
