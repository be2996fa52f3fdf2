#pragma once

namespace Engine::Internal {

/// Calls the actions of `Component::StartTimer` whose time has come.
void RunTimers();

}  // namespace Engine::Internal
