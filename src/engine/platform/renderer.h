#pragma once

#include <span>

#include "engine/platform/bitmap.h"
#include "engine/platform/draw_list.h"

namespace Engine {

/// What a texture is for, which tells the renderer how to keep it.
enum class TextureUse {
    /// Drawn at any size, far smaller too: it has smaller copies for that.
    Zoomed,
    /// Drawn at about its size or larger, and may be updated in place.
    AtSize,
    /// As `AtSize`, with the four channels of each pixel alike, as white coverage has them: one of them is kept.
    Coverage,
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Ids are never used twice and never `kNoTexture`.
    virtual TextureId CreateTexture(Bitmap bitmap, TextureUse use) = 0;
    /// Replaces the pixels from `topLeft` on, in a texture that is not `TextureUse::Zoomed`.
    virtual void UpdateTexture(TextureId texture, Vec2i topLeft, const Bitmap& patch) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// Shows the list in the middle of a window of this size, with the list's margins beside it. Only the pixels of the
    /// list inside `changed` differ from the list that was presented last; with none given, any may.
    virtual void Present(const DrawList& list, Vec2i windowSize, std::span<const Rect> changed) = 0;
    /// Draws the list off screen.
    virtual Bitmap Capture(const DrawList& list) = 0;
    /// In a frame that shows nothing new, for work that the renderer put off.
    virtual void Rest() {}
};

}  // namespace Engine
