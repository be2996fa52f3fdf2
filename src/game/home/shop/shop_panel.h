#pragma once

#include "game/shell/hud/hud_layers.h"
#include "game/shell/shop/shop.h"

namespace Mosaiq {

class ShopPanel : public ShopFrame<BasePanel> {
public:
    void SnapToFreeMedal() const { shopScrollViewGUI->SnapToFreeMedal(); }
};

/// Opens the shop's tab on its offer of free medals.
void JumpToFreeMedals();

void BuildShopPanel(Engine::SceneObject& root);

}  // namespace Mosaiq
