#pragma once

#include <vector>

namespace Engine {

/// A function drawn through keys: straight between them and level beyond the ends.
struct Curve {
    struct Key {
        float time;
        float value;
    };

    /// In order of time.
    std::vector<Key> keys;

    /// 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace Engine
