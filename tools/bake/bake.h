#pragma once

#include <cstdint>

#include "bake/core/jobs.h"

namespace Bake {

/// Brings `output` up to date with the sources. A new `toolVersion` makes everything out of date.
/// Throws `SourceError` when a map can't be read at all; every other fault is in the report.
Report BakeAll(const Path& sources, const Path& output, std::uint64_t toolVersion);

}  // namespace Bake
