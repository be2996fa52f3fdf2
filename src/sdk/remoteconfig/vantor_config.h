#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "sdk/core/exec_state.h"
#include "sdk/core/v_event.h"
#include "sdk/remoteconfig/config_records.h"

namespace Vantor {

struct RemoteKey {
    std::string_view name;
    ConfigField field;
};

/// A set of values that the publisher can change from afar. Only the fields that `Keys` lists are ever written.
///
///     struct ShopConfig : Vantor::VantorConfig {
///         int v_free_medals = 5;
///         std::vector<Vantor::RemoteKey> Keys() override { return {{"v_free_medals", &v_free_medals}}; }
///     };
///
/// Values are written on the main thread and must be read there. The test assignment is for any thread.
class VantorConfig {
public:
    /// The store key of the last response.
    static constexpr const char* Config = "VANTOR_CONFIG";

    virtual ~VantorConfig() = default;
    virtual std::vector<RemoteKey> Keys() = 0;

    /// Before the first scene.
    template <class T>
    static void Register() {
        Add(typeid(T), std::make_shared<T>());
    }
    /// Never null: a class that was not registered gives a new object with its defaults.
    template <class T>
    static std::shared_ptr<const T> Instance() {
        InitConfig();
        const auto registered = Find(typeid(T));
        return registered ? std::static_pointer_cast<T>(registered) : std::make_shared<T>();
    }

    /// Puts the last stored response in force, once.
    static void InitConfig();
    static void UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& entries);

    static ExecState UpdateFromNet();
    /// Raised when fetched values are in place; never, when the fetch fails.
    static VEvent& OnUpdateFromNet();

    /// The A/B-tested entries of the response in force, and the name of their test.
    static std::vector<ConfigObject> TestingConfigs();
    static std::optional<std::string> RunningAbTesting();

private:
    friend class VConfigInit;

    static void Add(std::type_index type, std::shared_ptr<VantorConfig> config);
    static std::shared_ptr<VantorConfig> Find(std::type_index type);
    static void Apply(const ReceiveConfig& response);
    static void SetUpdateFromNet(ExecState state);
};

}  // namespace Vantor
