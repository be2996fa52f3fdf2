#pragma once

#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace Zeltor::Base {

/// `SingletonDataAsset<>` is the base that all of them share.
template <class T = void>
class SingletonDataAsset;

template <>
class SingletonDataAsset<void> : public Engine::DataAsset {
public:
    virtual void OnAwake() {}
};

/// A data asset of which there is one, found among those that are loaded.
template <class T>
class SingletonDataAsset : public SingletonDataAsset<> {
public:
    /// Null, without a word, while none is loaded.
    static Engine::Ref<T> Instance() {
        Engine::Ref<T>& instance = Engine::Global<Slot>().instance;
        if (!instance) {
            instance = Engine::Assets::FindData<T>();
            if (instance) instance->OnAwake();
        }
        return instance;
    }

private:
    struct Slot {
        Engine::Ref<T> instance;
    };
};

/// Lets a scene prepare data-asset singletons before anything asks for them.
class SingletonDataAssetReference : public Engine::Component {
public:
    std::vector<Engine::Ref<SingletonDataAsset<>>> assets;

protected:
    void OnCreate() override {
        for (const auto& asset : assets) asset->OnAwake();
    }
};

}  // namespace Zeltor::Base
