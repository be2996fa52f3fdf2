/*
 * Runs routines on one shared component, which is made on first use and kept across scene loads. A
 * start with an id also records the handle in the runner's map, where a later start or stop under
 * that id finds it.
 */
#include "base/helpers/coroutine_helper.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Zeltor::Base::Helper {

void CoroutineHelper::InitializeType() {
    Runner();
}

CoroutineHelper& CoroutineHelper::Runner() {
    auto& runner = Engine::Global<Engine::Ref<CoroutineHelper>>();
    if (!runner) {
        runner = Engine::SceneObject::Create("#CoroutineHelper").Add<CoroutineHelper>();
        runner->Owner().KeepAcrossScenes();
    }
    return *runner;
}

Engine::RoutineHandle CoroutineHelper::Start(Engine::Routine routine) {
    return Runner().StartRoutine(std::move(routine));
}

Engine::RoutineHandle CoroutineHelper::Start(Engine::Routine routine, const std::string& id) {
    Engine::RoutineHandle started = Start(std::move(routine));
    std::exchange(Runner().routinesById[id], started).Stop();
    return started;
}

// Extracting removes the entry, so a second stop under the same id only logs the warning. A
// routine that ended by itself is still found, since nothing else removes entries.
void CoroutineHelper::Stop(const std::string& id) {
    if (const auto entry = Runner().routinesById.extract(id)) {
        entry.mapped().Stop();
    } else {
        Engine::Log::Warning("coroutine '{}' not found", id);
    }
}

void CoroutineHelper::StopAll() {
    Runner().StopAllRoutines();
}

}  // namespace Zeltor::Base::Helper
