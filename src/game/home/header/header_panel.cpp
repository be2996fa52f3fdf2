/*
 * Keeps the medal count in the header current and sends the header's buttons to their
 * destinations. The count is redrawn on inventory events while the header is enabled, and again in
 * `ActiveFrame`.
 */
#include "game/home/header/header_panel.h"

#include "base/events/event_dispatcher.h"
#include "game/data/items/items.h"
#include "game/home/shop/shop_panel.h"
#include "game/shell/settings/setting_popup.h"
#include "modules/console/command_manager.h"
#include "modules/inventory/inventory_events.h"

namespace Mosaiq {

using Inventory::EventKey::OnItemInventoryChanged;
using Zeltor::Base::EventDispatcher;

void HeaderPanel::ShowMedal() const {
    txtMedal->text = std::to_string(OwnedAmount(ItemInventoryConstantID::MEDAL_ID));
}

void HeaderPanel::OnEnable() {
    // Paired with `OnDisable`, which must remove the same method, or a disabled header would go on
    // being called.
    EventDispatcher::Instance().AddListener<OnItemInventoryChanged>(this, &HeaderPanel::ShowMedal);
}

void HeaderPanel::OnStart() {
    _btnAddMedal->onClick.Add(OnAddMedelButtonClicked);
    _btnSetting->onClick.Add(OnSettingButtonClicked);
    _btnCheating->onClick.Add(OnCheatingButtonClicked);
}

void HeaderPanel::OnDisable() {
    EventDispatcher::Instance().RemoveListener<OnItemInventoryChanged>(this, &HeaderPanel::ShowMedal);
}

void HeaderPanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    ShowPrizeGUI();
    // Catches up with changes made while the header wasn't listening.
    ShowMedal();
}

void HeaderPanel::OnAddMedelButtonClicked() {
    JumpToFreeMedals();
}

void HeaderPanel::OnSettingButtonClicked() {
    ShowPopup<SettingPopup>();
}

void HeaderPanel::OnCheatingButtonClicked() {
    ::OtherModules::CommandSystem::CommandManager::Instance()->ShowUI();
}

}  // namespace Mosaiq
