/*
 * Turns tab clicks into tab changes and keeps the selected tab unpressable.
 */
#include "base/widgets/tab_control.h"

namespace Zeltor::Base {

void TabButton::Init() {
    btnTab->onClick.Add(this, [this] { onTabClicked(tabIndex); });
}

void TabControl::OnStart() {
    for (const auto& tab : tabButtons) tab->SetOnTabClicked({this, &TabControl::OnTabButtonClicked});
}

void TabControl::Init() {
    for (const auto& tab : tabButtons) {
        tab->SetActiveTab(true);
        tab->Init();
    }
}

void TabControl::ChangeTab(int index, bool forceChange) {
    for (const auto& tab : tabButtons) {
        // From 0 to 2, tab 0 becomes pressable and tab 2 does not.
        if (tab->tabIndex == index || tab->tabIndex == curTabIndex) tab->SetActiveTab(tab->tabIndex != index);
    }
    // Raised before `curTabIndex` changes, so listeners still read the old index there.
    onTabChanged.Raise(curTabIndex, index, forceChange);
    curTabIndex = index;
}

}  // namespace Zeltor::Base
