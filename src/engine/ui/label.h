#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// Text in its object's rectangle; what does not fit runs over. The fields of `TextStyle` are its own:
/// `label.fontSize = 48`. It catches no touches unless it is told to.
class Label : public Graphic, public TextStyle {
public:
    std::string text;

    Label() { touchTarget = false; }
    Label(std::string initialText, float size, Color ink);

    /// The width on unbroken lines, and the height at the present width; neither is shrunk.
    Vec2 PreferredSize() const { return {PreferredLength(kHorizontal), PreferredLength(kVertical)}; }
    /// The text as it is shown.
    const TextLayout& Lines() const;

    void Paint(Painter& painter) override;
    float PreferredLength(Axis axis) const override;
    void CopyTo(SceneObject& target) const override;

private:
    /// A layout, kept for as long as what it was made from stays the same.
    class Cache {
    public:
        const TextLayout& Get(const std::string& newText, const TextStyle& newStyle, Vec2 newBox);

    private:
        std::string text;
        TextStyle style;
        Vec2 box;
        std::optional<TextLayout> layout;
    };

    mutable Cache shown;
    mutable std::array<Cache, 2> measured;
};

}  // namespace Engine
