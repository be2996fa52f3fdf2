#pragma once

#include "engine/platform/codecs.h"

namespace Host {

/// Unhinted, so that glyphs keep their shape and place when a text is scaled.
std::unique_ptr<Engine::FontFace> OpenSdlFont(const std::filesystem::path& file);

}  // namespace Host
