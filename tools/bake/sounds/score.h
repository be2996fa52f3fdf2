#pragma once

#include "bake/core/files.h"

namespace Bake {

/// Synthesises each score in `folder`, played on the instruments of its `instruments.json`, into "sounds/".
void BakeSounds(const Path& folder, const Path& output);

}  // namespace Bake
