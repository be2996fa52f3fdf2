#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "base/singletons/singleton.h"
#include "modules/saveload/pipeline_local_save_data.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

/// Owns the save modules and takes them through start-up and reset, in the order in which they were registered.
/// It does nothing before `Setup`, and catches nothing.
class LocalSaveLoadManager : public Base::Singleton<LocalSaveLoadManager> {
public:
    static constexpr auto HAS_LOCAL_DATA_KEY = "HAS_LOCAL_DATA_KEY";

    void Setup(const LocalSaveLoadConfiguration& config);

    /// The first module registered under a type stays.
    template <std::derived_from<LocalSaveLoadable> T>
    void RegisterModule(std::shared_ptr<T> instance = std::make_shared<T>()) {
        if (isInitialized && !Find(typeid(T))) registeredModules.push_back({typeid(T), std::move(instance)});
    }

    /// The module that was registered under exactly this type, or null.
    template <class T>
    static Engine::Ref<T> Get() {
        return static_cast<T*>(Instance().Find(typeid(T)));
    }

    /// Loads or creates every module, migrates an older save, initialises the modules and writes them back.
    /// Where the flag says that there is no save but documents are stored, they are loaded all the same.
    void Install();
    void SaveData();
    /// Resets the account.
    void EaseAllData();

private:
    struct Registration {
        std::type_index type;
        std::shared_ptr<LocalSaveLoadable> module;
    };

    LocalSaveLoadable* Find(std::type_index type) const;
    bool AnyStoredData() const;
    /// On every module, then on the pipeline's own.
    template <class Operation>
    void RunPass(Operation operation) {
        if (!isInitialized) return;
        for (const Registration& entry : registeredModules) std::invoke(operation, *entry.module);
        std::invoke(operation, pipelineLocalSaveData);
    }

    std::vector<Registration> registeredModules;
    PipelineLocalSaveData pipelineLocalSaveData;
    bool isInitialized = false;
};

}  // namespace Zeltor::OtherModules::LocalSaveLoad
