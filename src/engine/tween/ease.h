#pragma once

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    /// There, back and there again.
    Flash,
    /// Follows a curve that is given separately; linear without one.
    Custom,
};
// clang-format on

/// Maps progress from 0 to 1 onto a fraction of the way, which may overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Engine
