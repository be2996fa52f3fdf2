#include "sdk/remoteconfig/vantor_config.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/global.h"
#include "sdk/storage/v_data.h"

namespace Vantor {
namespace {

struct RemoteState {
    std::map<std::type_index, std::shared_ptr<VantorConfig>> configs;
    bool _inited = false;
    std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
    VEvent onUpdateFromNet;

    /// Guards the test assignment.
    std::mutex mutex;
    std::vector<ConfigObject> testingConfigs;
    std::optional<std::string> runningAbTesting;
};

RemoteState& State() {
    return Engine::Global<RemoteState>();
}

void WriteEntries(VantorConfig& config, const std::vector<ReceiveConfigObject>& entries) {
    const std::vector<RemoteKey> keys = config.Keys();
    for (const ReceiveConfigObject& entry : entries) {
        const auto key = std::ranges::find(keys, entry.Name, &RemoteKey::name);
        if (key == keys.end() || entry.Value.WriteTo(key->field)) continue;
        CoreLogger::Warning("Skipped a remote value of the wrong type: " + entry.Name);
    }
}

}  // namespace

void VantorConfig::Add(std::type_index type, std::shared_ptr<VantorConfig> config) {
    State().configs[type] = std::move(config);
}

std::shared_ptr<VantorConfig> VantorConfig::Find(std::type_index type) {
    const auto found = State().configs.find(type);
    return found == State().configs.end() ? nullptr : found->second;
}

void VantorConfig::InitConfig() {
    if (std::exchange(State()._inited, true)) return;
    SetUpdateFromNet(ExecState::Processing);
    VData::Instance().ComputeIfPresent<ReceiveConfig>(Config, Apply);
}

void VantorConfig::Apply(const ReceiveConfig& response) {
    UpdateFromReceivedConfigObjList(response.Configs);
    const std::scoped_lock lock(State().mutex);
    State().runningAbTesting = response.RunningAbTesting;
}

void VantorConfig::UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& entries) {
    RemoteState& state = State();
    for (const auto& [type, config] : state.configs) WriteEntries(*config, entries);

    const std::scoped_lock lock(state.mutex);
    state.testingConfigs.clear();
    for (const ReceiveConfigObject& entry : entries) {
        if (entry.AbTesting) state.testingConfigs.push_back(entry);
    }
}

ExecState VantorConfig::UpdateFromNet() {
    return State().updateFromNet;
}

void VantorConfig::SetUpdateFromNet(ExecState state) {
    State().updateFromNet = state;
}

VEvent& VantorConfig::OnUpdateFromNet() {
    return State().onUpdateFromNet;
}

std::vector<ConfigObject> VantorConfig::TestingConfigs() {
    const std::scoped_lock lock(State().mutex);
    return State().testingConfigs;
}

std::optional<std::string> VantorConfig::RunningAbTesting() {
    const std::scoped_lock lock(State().mutex);
    return State().runningAbTesting;
}

}  // namespace Vantor
