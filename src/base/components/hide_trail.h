#pragma once

#include <optional>

#include "engine/effects/trail.h"

namespace Zeltor::Base::Helper {

/// Keeps the trail on its object from drawing a streak when the object jumps.
class HideTrail : public Engine::Component {
public:
    Engine::Trail& Trail() const;

    void Hide();
    /// Takes effect after the end of the next frame.
    void Show();

protected:
    void OnCreate() override { time = Trail().durationSeconds; }

private:
    Engine::Routine Restore();

    std::optional<float> time;
};

}  // namespace Zeltor::Base::Helper
