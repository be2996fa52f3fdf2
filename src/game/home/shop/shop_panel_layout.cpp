/*
 * Adds the shop panel to its object and lets BuildShop fill the body.
 */
#include "game/home/shop/shop_panel.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildShopPanel(Engine::SceneObject& root) {
    auto& panel = root.Add<ShopPanel>();
    BuildShop(panel, Ui::PanelBody(panel));
}

}  // namespace Mosaiq
