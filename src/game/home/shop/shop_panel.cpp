/*
 * Switches to the shop tab, then scrolls to the free medals if the shop is the active frame.
 */
#include "game/home/shop/shop_panel.h"

#include "game/home/tabs/bottom_tabs.h"

namespace Mosaiq {

void JumpToFreeMedals() {
    OpenBottomTab(kShopTab);
    if (const auto* shop = PanelHUD::Instance()->GetActiveFrame<ShopPanel>()) shop->SnapToFreeMedal();
}

}  // namespace Mosaiq
