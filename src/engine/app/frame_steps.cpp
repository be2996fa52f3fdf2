/*
 * Four frame steps that return at once and change nothing.
 */
#include "engine/app/frame_steps.h"

namespace Engine::Internal {

void RouteInput() {}
void RunLayout() {}
void DrawFrame(bool) {}

void PauseAudio(bool) {}

}  // namespace Engine::Internal
