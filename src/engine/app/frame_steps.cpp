#include "engine/app/frame_steps.h"

namespace Engine::Internal {

void RouteInput() {}
void RunLayout() {}
void DrawFrame(bool) {}


}  // namespace Engine::Internal
