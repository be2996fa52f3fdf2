#pragma once

#include <optional>

#include "engine/app/screen.h"
#include "engine/scene/component.h"

namespace Zeltor::Base {

/// Keeps a panel that fills the screen inside the part that no notch or system bar covers.
class SafeArea : public Engine::Component {
public:
    // How far each edge follows the safe area: fully at 1, and at 0 it stays on the edge of the screen.
    float ConformTop = 1;
    float ConformBottom = 1;
    float ConformLeft = 1;
    float ConformRight = 1;
    bool Logging = false;

    /// In pixels.
    static Engine::Rect GetSafeArea() { return Engine::Screen::SafeArea(); }
    /// Applies the safe area when the screen has changed.
    void Refresh();
    /// Applies it again in any case.
    void Test();

protected:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

private:
    struct Geometry {
        Engine::Rect safeArea;
        Engine::Vec2i screenSize;
        Engine::Orientation orientation;

        bool operator==(const Geometry&) const = default;
    };

    void Apply(const Geometry& geometry) const;

    std::optional<Geometry> applied;
};

}  // namespace Zeltor::Base
