#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/platform/renderer.h"
#include "host/graphics/batcher.h"
#include "host/graphics/gl_window.h"

namespace Host {

/// Draws with OpenGL ES 3. What it makes there ends with the window's context.
class GlRenderer : public Engine::Renderer {
public:
    /// How a picture that changed in part is drawn.
    enum class InPart {
        /// Over the window's own picture where the window can show parts of it, or else over a copy.
        AsTheWindowAllows,
        /// Over a copy that then replaces the window's picture, as for a window whose picture a swap may lose.
        OverACopy,
    };

    explicit GlRenderer(std::shared_ptr<GlWindow> window, InPart inPart = InPart::AsTheWindowAllows);
    ~GlRenderer() override;

    Engine::TextureId CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse use) override;
    void UpdateTexture(Engine::TextureId texture, Engine::Vec2i topLeft, const Engine::Bitmap& patch) override;
    void DestroyTexture(Engine::TextureId texture) override;

    /// Only the changes are drawn, over the last picture: the window's own where it can show parts of it, or else a
    /// copy that then replaces the window's picture.
    void Present(const Engine::DrawList& list, Engine::Vec2i windowSize,
                 std::span<const Engine::Rect> changed) override;
    Engine::Bitmap Capture(const Engine::DrawList& list) override { return CaptureWindow(list, list.size); }
    /// Makes the mipmaps that are due.
    void Rest() override;
    /// What `Present` would show.
    Engine::Bitmap CaptureWindow(const Engine::DrawList& list, Engine::Vec2i windowSize);

    /// Since it was made.
    std::int64_t DrawCalls() const { return drawCalls; }

private:
    class Target;

    /// A texture's mipmaps take the driver long to make. Those of the textures that come before the first picture
    /// wait for the first picture that needs them, or for the frame after it, so that the game shows itself sooner;
    /// later ones are made with their texture, so that no frame of play waits for them.
    struct WithoutMipmaps {
        Engine::Vec2i size;
        /// Made before the next picture is drawn.
        bool due = false;
    };
    /// Makes those that are due, and those of the textures that the list shrinks.
    void MakeMipmapsFor(const Engine::DrawList& list);

    /// Into the framebuffer that is bound; given areas of the list, only inside them.
    void Draw(const Engine::DrawList& list, Engine::Vec2i targetSize, std::span<const Engine::Rect> areas = {});

    std::shared_ptr<GlWindow> window;
    InPart inPart;
    int pictureSizeUniform;
    /// The names that OpenGL knows them by, which it does use twice.
    std::map<Engine::TextureId, unsigned> textures;
    /// Of the same textures, to leave out what an opaque shape hides in a picture drawn in part.
    std::map<Engine::TextureId, OpaqueBlocks> opaque;
    /// Of the same textures, those of `TextureUse::Coverage`, which are kept in one channel.
    std::set<Engine::TextureId> oneChannel;
    Engine::TextureId lastTexture = Engine::kNoTexture;
    std::map<Engine::TextureId, WithoutMipmaps> withoutMipmaps;
    bool presentedFirst = false;
    /// Where the picture that was presented last can still be drawn over.
    enum class Keeper { None, Target, Window };
    Keeper keeper = Keeper::None;
    /// Of the window, for `Keeper::Window`.
    Engine::Vec2i keptSize;
    /// A copy of the window's picture, for a window that cannot show parts of its own.
    std::unique_ptr<Target> kept;
    /// Since the last picture: a shape that did not change may show other pixels.
    bool texturesUpdated = false;
    std::int64_t drawCalls = 0;
};

/// The bound framebuffer's picture of `size`, top row first.
Engine::Bitmap ReadFramebuffer(Engine::Vec2i size);

}  // namespace Host
