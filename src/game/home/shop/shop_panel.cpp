#include "game/home/shop/shop_panel.h"

#include "game/home/tabs/bottom_tabs.h"

namespace Mosaiq {

void ShopPanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    shopScrollViewGUI->Show();
    showItemGUI->Show();
}

void JumpToFreeMedals() {
    OpenBottomTab(kShopTab);
    if (const auto* shop = PanelHUD::Instance()->GetActiveFrame<ShopPanel>()) shop->SnapToFreeMedal();
}

}  // namespace Mosaiq
