#pragma once

#include "game/shell/hud/hud_layers.h"
#include "game/shell/shop/shop.h"

namespace Mosaiq {

class ShopPanel : public BasePanel {
public:
    Engine::Ref<ShopScrollViewGUI> shopScrollViewGUI;
    Engine::Ref<ShowItemsGUI> showItemGUI;

    void SnapToFreeMedal() const { shopScrollViewGUI->SnapToFreeMedal(); }

protected:
    void ActiveFrame() override;
};

/// Opens the shop's tab on its offer of free medals.
void JumpToFreeMedals();

void BuildShopPanel(Engine::SceneObject& root);

}  // namespace Mosaiq
