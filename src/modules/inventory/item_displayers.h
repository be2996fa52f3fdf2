#pragma once

#include <typeinfo>
#include <vector>

#include "base/displayers/displayer.h"
#include "modules/inventory/item_config.h"

namespace Zeltor::OtherModules::Inventory::UI {

/// The view of some kinds of item.
class BaseItemDisplayer : public Base::Displayer<ItemPtr> {
public:
    virtual bool CheckConfigType(const ItemConfig* config) const = 0;
};

/// The view of exactly the kind `T`, and not of those derived from it.
template <class T>
class BaseItemDisplayerOf : public BaseItemDisplayer {
public:
    bool CheckConfigType(const ItemConfig* config) const override { return config && typeid(*config) == typeid(T); }
};

/// Shows an item in every view that accepts its kind.
class ItemDataDisplayer : public Base::Displayer<ItemPtr> {
public:
    std::vector<Engine::Ref<BaseItemDisplayer>> itemDisplayers;
    /// Optional: for an item that none accepts. Once shown it stays.
    Engine::Ref<Base::Displayer<ItemPtr>> defaultDisplayer;

    void Show() override;

private:
    void ShowIn(Base::Displayer<ItemPtr>& view) const;
};

}  // namespace Zeltor::OtherModules::Inventory::UI
