/*
 * Draws text as one atlas rectangle per letter and tells layouts how much room the text prefers.
 * Painting and measuring both go through caches that compare text, style and box with those of the
 * last layout, so no caller has to announce a change. The shown text and each measured axis have a
 * cache of their own, so measuring does not push out the layout that is painted.
 */
#include "engine/ui/label.h"

#include <utility>

#include "engine/core/global.h"
#include "engine/render/font.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Label::Label(std::string initialText, float size, Color ink) : Label() {
    text = std::move(initialText);
    fontSize = size;
    color = ink;
}

const TextLayout& Label::Lines() const {
    return shown.Get(text, *this, RectTransform().Size());
}

void Label::Paint(Painter& painter) {
    if (text.empty()) return;
    const TextLayout& layout = Lines();
    const Rect box = RectTransform().LocalRect();
    const Vec2 topLeft{box.min.x, box.Max().y};
    // Ink may reach a little outside the lines.
    const Rect inked = Edges::All(-layout.fontSize / 2).Shrink({topLeft + layout.bounds.min, layout.bounds.size});
    if (!painter.MayShow(inked)) return;

    auto& atlas = Global<GlyphAtlas>();
    // Follows the size in screen pixels, not in canvas units, so the same font size asks for a
    // different raster when the scale changes.
    const int rasterPixels = GlyphAtlas::RasterPixels(layout.fontSize * painter.PixelsPerUnit());
    const Brush plain = MakeBrush(atlas.Id());
    for (const TextLayout::Letter& letter : layout.letters) {
        const GlyphAtlas::Glyph glyph = atlas.Find(letter.character, rasterPixels);
        // Glyph boxes count in font sizes: a box 0.5 wide at size 40 covers 20 units.
        const Rect rect{topLeft + letter.pen + glyph.box.min * layout.fontSize, glyph.box.size * layout.fontSize};
        // A tag replaces the colour, and still fades with the label.
        const Brush brush =
            letter.color ? MakeBrush(plain.texture, letter.color->WithAlpha(letter.color->a * color.a)) : plain;
        painter.FillRect(rect, brush, glyph.uv);
    }
}

float Label::PreferredLength(Axis axis) const {
    if (text.empty()) return 0;
    TextStyle style = *this;
    style.minFontSize = 0;
    if (axis == kHorizontal) style.wrap = false;
    // The height is measured at the present width, so the width must be settled first.
    const Vec2 box{axis == kHorizontal ? 0 : RectTransform().Size().x, 0};
    return measured[axis].Get(text, style, box).bounds.size[axis];
}

void Label::CopyTo(SceneObject& target) const {
    auto& copy = target.Add<Label>();
    CopyLookTo(copy);
    static_cast<TextStyle&>(copy) = *this;
    copy.text = text;
}

const TextLayout& Label::Cache::Get(const std::string& newText, const TextStyle& newStyle, Vec2 newBox) {
    if (!layout || text != newText || style != newStyle || box != newBox) {
        layout = TextLayout::Make(newText, newStyle, newBox);
        text = newText;
        style = newStyle;
        box = newBox;
    }
    // The reference holds this layout only until a call with other input replaces it.
    return *layout;
}

}  // namespace Engine
