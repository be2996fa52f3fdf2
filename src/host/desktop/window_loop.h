#pragma once

#include "engine/app/application.h"
#include "host/graphics/gl_window.h"

namespace Host {

/// Shows the window and runs frames until it is closed, SIGINT or SIGTERM arrives, or the game asks to end.
void RunInWindow(Engine::Application& app, GlWindow& window);

}  // namespace Host
