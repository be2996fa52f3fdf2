#pragma once

#include <string>

#include "bake/core/source_error.h"

namespace Bake {

/// What the bake would tell the designer about `work`.
template <class Work>
std::string FaultOf(Work work) {
    try {
        work();
    } catch (const SourceError& error) {
        return error.what();
    }
    return "no fault";
}

}  // namespace Bake
