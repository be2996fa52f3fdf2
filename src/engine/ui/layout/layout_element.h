#pragma once

#include <optional>

#include "engine/ui/layout/layout.h"

namespace Engine {

/// States what its object asks of a layout, in place of what the object's content would.
class LayoutElement final : public LayoutComponent {
public:
    struct Request {
        std::optional<float> min;
        std::optional<float> preferred;
        std::optional<float> flexible;
    };

    Request width;
    Request height;
    /// The group above leaves this object alone.
    bool ignoreLayout = false;

    void Override(Axis axis, LayoutSize& size) const override;
    bool IsIgnored() const override { return ignoreLayout; }
};

/// Gives its object the size that the object's label, image or layout group asks for.
class SizeFitter final : public LayoutComponent {
public:
    enum class Fit { Unconstrained, Min, Preferred };

    Fit horizontal = Fit::Unconstrained;
    Fit vertical = Fit::Unconstrained;

    void Resize(Axis axis) override;
};

}  // namespace Engine
