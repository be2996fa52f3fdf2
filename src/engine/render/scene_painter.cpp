/*
 * Paints the collected items into a draw list and passes the result to the renderer, or tells the
 * renderer to rest when the picture is the same as before. DrawFrame builds the new list first,
 * compares it with the one kept from the previous picture and then swaps the two, so that the new
 * one becomes the base of the next comparison. Painting may take several passes, since a glyph
 * atlas that fills up has to be emptied or grown before the list is built again.
 */
#include "engine/render/scene_painter.h"

#include <utility>

#include "engine/app/frame_steps.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/changed_areas.h"
#include "engine/render/font.h"
#include "engine/ui/graphic.h"

namespace Engine::Internal {
namespace {

struct Frames {
    ScenePainter painter;
    DrawList shown;
    DrawList next;
    Vec2i windowSize;
};

}  // namespace

void ScenePainter::Paint(const Camera* camera, DrawList& list) {
    order.Collect(camera);
    PaintItems(list);
    auto& atlas = Global<GlyphAtlas>();
    if (!atlas.IsFull()) return;
    // Glyphs of earlier pictures may be what fills the atlas, so it is emptied before it is grown.
    // The loop ends when a pass fits or Grow returns false.
    atlas.Clear();
    do {
        PaintItems(list);
    } while (atlas.IsFull() && atlas.Grow());
}

void ScenePainter::PaintItems(DrawList& list) {
    painter.Begin(list);
    int mask = DrawOrder::kNoMask;
    for (const DrawOrder::Item& item : order.Items()) {
        if (!item.graphic || item.context.alpha <= 0) continue;
        if (item.context.mask != mask) {
            PopMasks(std::exchange(mask, item.context.mask));
            PushMasks(mask);
        }
        painter.SetTransform(item.object->Transform().LocalToWorld());
        painter.SetOpacity(item.context.alpha);
        Guarded([&] { item.graphic->Paint(painter); });
    }
}

void ScenePainter::PushMasks(int innermost) {
    for (int mask = innermost; mask != DrawOrder::kNoMask; mask = order.Masks()[mask].outer) {
        painter.PushMask(order.Masks()[mask].rect->WorldCorners());
    }
}

// Walks the same chain as PushMasks, so pops match pushes one for one.
void ScenePainter::PopMasks(int innermost) {
    for (int mask = innermost; mask != DrawOrder::kNoMask; mask = order.Masks()[mask].outer) painter.PopMask();
}

void DrawFrame(bool force) {
    auto& frames = Global<Frames>();
    const Camera* camera = Camera::Main();
    frames.next.size = Screen::Size();
    frames.next.background = camera ? camera->background : kBlack;
    frames.painter.Paint(nullptr, frames.next);
    const bool sameWindow = frames.windowSize == Screen::WindowSize();
    if (!force && sameWindow && frames.next == frames.shown) return Platform::Current().renderer->Rest();

    std::optional<std::vector<Rect>> changed;
    if (!force && sameWindow) changed = ChangedAreas(frames.shown, frames.next);
    std::swap(frames.shown, frames.next);
    frames.windowSize = Screen::WindowSize();
    // When only what lies outside the picture changed, the window already shows it.
    if (changed && changed->empty()) return Platform::Current().renderer->Rest();
    // An empty span gets here only when nothing was compared, after a forced draw or a new window
    // size; a comparison that found no areas has returned above.
    Platform::Current().renderer->Present(frames.shown, frames.windowSize,
                                          changed ? std::span<const Rect>(*changed) : std::span<const Rect>());
}

}  // namespace Engine::Internal
