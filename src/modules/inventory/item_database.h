#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/inventory/item_config.h"

namespace Zeltor::OtherModules::Inventory {

class ItemCollector;

/// A folder of the item database.
class BaseItemCollector : public Engine::DataAsset {
public:
    std::string nameCollector = "other";
    std::vector<std::shared_ptr<ItemCollector>> collectors;

    virtual const std::string& NameCollector() const { return nameCollector; }
    virtual const std::vector<std::shared_ptr<ItemCollector>>& Collectors() const { return collectors; }
    virtual const std::vector<std::shared_ptr<ItemConfig>>& GetItems() const = 0;
};

class ItemCollector : public BaseItemCollector {
public:
    std::vector<std::shared_ptr<ItemConfig>> items;

    const std::vector<std::shared_ptr<ItemConfig>>& GetItems() const override { return items; }
};

/// Every kind of item there is.
class ItemDatabase : public Engine::DataAsset {
public:
    static constexpr int NoneId = 0;

    bool enableLog = false;
    std::vector<std::shared_ptr<ItemCollector>> collectors;

    /// Indexes the items. Of two with one id the first wins, and a folder's subfolders come before its own items.
    void OnInitialize();
    /// Null when no item has this id.
    ItemConfig* TryGetItem(int id) const;
    bool Constains(int id) const { return itemDictionary.contains(id); }

private:
    void Index(const BaseItemCollector& collector);

    std::map<int, std::shared_ptr<ItemConfig>> itemDictionary;
};

}  // namespace Zeltor::OtherModules::Inventory
