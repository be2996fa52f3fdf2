/*
 * Keeps the loaded data assets in one shared list, with an index by path beside it. Both the
 * direct and the background load look in the index first, and read a file only when the path is
 * unknown and the file exists. Whichever way an asset is made, it enters through `AddDataAsset`.
 */
#include "engine/assets/data_asset.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/json_files.h"
#include "engine/core/global.h"
#include "engine/core/workers.h"

namespace Engine::Internal {
namespace {

struct DataAssets {
    std::vector<std::shared_ptr<DataAsset>> inOrderOfLoading;
    // These bare pointers stay valid because the list above owns the assets and nothing here
    // removes one.
    std::map<std::string, DataAsset*> byPath;
};

DataAsset* Known(const std::string& path) {
    const auto& byPath = Global<DataAssets>().byPath;
    const auto found = byPath.find(path);
    return found == byPath.end() ? nullptr : found->second;
}

bool NeedsReading(const std::string& path) {
    return !Known(path) && Assets::HasJson(path);
}

void MakeFrom(const Json& document, const std::string& path, DataAssetFactory make) {
    auto asset = make();
    // Comes before the adding, so an asset whose `Read` throws is never listed.
    BlameJsonFile(path, [&] { asset->Read(document); });
    AddDataAsset(std::move(asset), path);
}

class RunningDataLoad : public DataLoad {
public:
    void Take(const std::string& path, DataAssetFactory make, std::future<Json> document) {
        try {
            // Another load of the same path may have been quicker.
            if (!Known(path)) MakeFrom(document.get(), path, make);
            // Gives the asset that came first. In that case the document is not even looked at, so
            // an error in it does not count.
            FinishWithKnown(path);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    void FinishWithKnown(const std::string& path) {
        asset = Known(path);
        Finish();
    }
};

}  // namespace

DataAsset* LoadDataAsset(const std::string& path, DataAssetFactory make) {
    if (NeedsReading(path)) MakeFrom(Assets::LoadJson(path), path, make);
    return Known(path);
}

std::shared_ptr<DataLoad> LoadDataAssetAsync(const std::string& path, DataAssetFactory make) {
    auto load = std::make_shared<RunningDataLoad>();
    if (NeedsReading(path)) {
        ReadJsonInBackground(path, std::bind_front(&RunningDataLoad::Take, load, path, make));
    } else {
        // Posted, so the load is not done before the caller has it. A missing file ends here too:
        // done, without an asset or an error.
        Workers::PostToMainThread([load, path] { load->FinishWithKnown(path); });
    }
    return load;
}

void AddDataAsset(std::shared_ptr<DataAsset> asset, const std::string& path) {
    auto& assets = Global<DataAssets>();
    // Must precede the move below. A path that is registered again leads to the new asset, while
    // the old one stays in the list.
    if (!path.empty()) assets.byPath[path] = asset.get();
    assets.inOrderOfLoading.push_back(std::move(asset));
}

const std::vector<std::shared_ptr<DataAsset>>& LoadedDataAssets() {
    return Global<DataAssets>().inOrderOfLoading;
}

}  // namespace Engine::Internal
