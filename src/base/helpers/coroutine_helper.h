#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Zeltor::Base::Helper {

/// Runs routines for code that is not a component. They outlive scene loads.
class CoroutineHelper : public Engine::Component {
public:
    /// Creates the runner, before the first scene.
    static void InitializeType();

    static Engine::RoutineHandle Start(Engine::Routine routine);
    /// Starts the routine, then stops the one that was last started under this id.
    static Engine::RoutineHandle Start(Engine::Routine routine, const std::string& id);
    static void Stop(const Engine::RoutineHandle& routine) { routine.Stop(); }
    static void Stop(const std::string& id);
    /// Their ids stay known.
    static void StopAll();

private:
    static CoroutineHelper& Runner();

    std::map<std::string, Engine::RoutineHandle> routinesById;
};

}  // namespace Zeltor::Base::Helper
