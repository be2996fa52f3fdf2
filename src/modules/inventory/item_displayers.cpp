/*
 * Hands the model to the views that accept its config and switches the others off, with
 * defaultDisplayer as the fallback.
 */
#include "modules/inventory/item_displayers.h"

namespace Zeltor::OtherModules::Inventory::UI {

void ItemDataDisplayer::Show() {
    // Without a model the views stay as they were.
    if (!Model()) return;
    bool accepted = false;
    for (const auto& view : itemDisplayers) {
        if (view->CheckConfigType(Model()->ItemConfig())) {
            accepted = true;
            ShowIn(*view);
        } else {
            view->SetObjectActive(false);
        }
    }
    if (!accepted && defaultDisplayer) ShowIn(*defaultDisplayer);
}

void ItemDataDisplayer::ShowIn(Base::Displayer<ItemPtr>& view) const {
    view.SetObjectActive(true);
    view.SetModel(Model()).Show();
}

}  // namespace Zeltor::OtherModules::Inventory::UI
