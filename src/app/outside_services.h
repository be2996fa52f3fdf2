#pragma once

#include "app/options.h"

namespace Launcher {

/// Gives the application that has just been made every outside service: a stand-in, unless an option names a server.
void ProvideServices(const Options& options);

}  // namespace Launcher
