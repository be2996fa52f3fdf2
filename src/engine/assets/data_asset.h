#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_load.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace Engine {

/// Designer data outside any scene. Once loaded or registered it lasts as long as the application.
class DataAsset : public Object {
public:
    /// Fills the fields from the asset's file. What it throws is reported with the file's name.
    virtual void Read(const Json& /*document*/) {}
};

class DataLoad : public AssetLoad {
public:
    /// Null until the load is done, and when the asset is missing, damaged or no `T`.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(asset.Get());
    }

protected:
    Ref<DataAsset> asset;
};

namespace Internal {

using DataAssetFactory = std::shared_ptr<DataAsset> (*)();

template <class T>
std::shared_ptr<DataAsset> MakeDataAsset() {
    return std::make_shared<T>();
}

DataAsset* LoadDataAsset(const std::string& path, DataAssetFactory make);
std::shared_ptr<DataLoad> LoadDataAssetAsync(const std::string& path, DataAssetFactory make);
void AddDataAsset(std::shared_ptr<DataAsset> asset, const std::string& path);
const std::vector<std::shared_ptr<DataAsset>>& LoadedDataAssets();

}  // namespace Internal

namespace Assets {

/// The asset that is known by this path, read from PATH.json the first time. Null when there is no such file or the
/// asset is no `T`; throws when the file is damaged.
template <class T>
T* LoadData(const std::string& path) {
    return dynamic_cast<T*>(Internal::LoadDataAsset(path, &Internal::MakeDataAsset<T>));
}

/// A missing file is no error here either.
template <class T>
std::shared_ptr<DataLoad> LoadDataAsync(const std::string& path) {
    return Internal::LoadDataAssetAsync(path, &Internal::MakeDataAsset<T>);
}

/// Counts an asset that was made in code as loaded. With a path, loads of that path give it from now on.
template <class T>
T& RegisterData(std::shared_ptr<T> asset, const std::string& path = {}) {
    Internal::AddDataAsset(asset, path);
    return *asset;
}

/// The first loaded asset that is a `T`, or null.
template <class T>
T* FindData() {
    for (const auto& asset : Internal::LoadedDataAssets()) {
        if (auto* found = dynamic_cast<T*>(asset.get())) return found;
    }
    return nullptr;
}

}  // namespace Assets
}  // namespace Engine
