// A background with 100 moving sprites is to take at most twice the time of plain OpenGL, in at most 10 draw calls,
// and a frame in which nothing has changed is to draw nothing.

#include <chrono>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/plain_gl.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "host/graphics/gl_renderer.h"
#include "support/fake_platform.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr Vec2i kWindowSize{540, 960};
constexpr int kSpriteCount = 100;
constexpr double kFrameSeconds = 1.0 / 60;

// The shade stays below alpha, so the pixels are also valid as premultiplied colours. Alpha is the
// divisor and must not be 0.
Bitmap Stripes(Vec2i size, std::uint8_t alpha) {
    Bitmap bitmap{size};
    for (int pixel = 0; pixel < size.x * size.y; ++pixel) {
        const auto shade = static_cast<std::uint8_t>(pixel % alpha);
        bitmap.pixels.insert(bitmap.pixels.end(), {shade, shade, shade, alpha});
    }
    return bitmap;
}

Sprite SpriteOf(const Bitmap& bitmap) {
    return std::make_shared<SpriteData>(SpriteData{.texture = std::make_shared<Texture>(bitmap, true)});
}

// Without glFinish the time would cover little more than queueing the commands, as the driver may
// carry them out later.
template <class Work>
double Milliseconds(Work draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One scene drawn in two ways: the engine draws its objects, and plain OpenGL draws quads read
// from the same objects, so both show the same positions.
class MovingSprites {
public:
    MovingSprites() {
        auto& root = SceneObject::Create("Canvas");
        AddScreenCanvas(root);
        // The background must be added first: Move takes images[0] for it and counts the sprites
        // from 1.
        AddImage(root, SpriteOf(background)).Stretch();
        const Sprite sticker = SpriteOf(sprite);
        for (int i = 0; i < kSpriteCount; ++i) AddImage(root, sticker).SetSize({160, 160});
        // The first frames compile shaders.
        Move();
        // Both ways draw once before a benchmark reads its first count, so this work enters
        // neither the times nor the draw calls.
        DrawWithEngine();
        DrawPlainly(Quads());
    }

    void Move() {
        ++frame;
        for (int i = 0; i < kSpriteCount; ++i) {
            const Vec2 home = (Vec2(i % 10, i / 10) - 4.5F) * Vec2(90, 180);
            // The homes form a centred grid of 10 by 10. Sprite 37 is in column 7 and row 3, so
            // its home is (2.5 * 90, -1.5 * 180) = (225, -270). The offset depends on the frame
            // and on the sprite, so each call to Move shifts the sprites, and not all in step.
            images[i + 1]->SetAnchoredPosition(home + 40.0F * Direction(static_cast<float>(3 * frame + 37 * i)));
        }
    }

    std::vector<Quad> Quads() const {
        std::vector<Quad> quads;
        for (const RectTransform* image : images) {
            // The corners are changed in place, inside the list. In a window of 540 x 960, the
            // pixel (270, 480) becomes (0, 0) and (540, 960) becomes (1, 1), the range of OpenGL's
            // clip space.
            for (Vec2& corner : quads.emplace_back(image->WorldCorners())) {
                corner = Screen::FromWorld(corner) / Vec2(kWindowSize) * 2.0F - 1.0F;
            }
        }
        return quads;
    }

    // The engine is told the same step each time, however long the frame really took.
    void DrawWithEngine() { app.RunFrame(kFrameSeconds); }
    void DrawPlainly(const std::vector<Quad>& quads) {
        plain.Draw(quads);
        window->Swap();
    }
    // A running total, so the benchmarks subtract an earlier reading.
    double DrawCalls() const { return static_cast<double>(renderer->DrawCalls()); }

private:
    RectTransform& AddImage(SceneObject& root, const Sprite& shown) {
        return *images.emplace_back(&root.AddChild("Image").Add<Image>(shown).RectTransform());
    }

    // The order of these members matters. They are built from the top down, and the renderer needs
    // the window, the plain drawing needs both bitmaps, and the app needs the fake platform and
    // the renderer. They go in reverse, so the app is gone before what it was given.
    Bitmap background = Stripes({1080, 1920}, 255);
    Bitmap sprite = Stripes({160, 160}, 200);
    std::shared_ptr<Host::GlWindow> window =
        std::make_shared<Host::GlWindow>(Host::GlWindow::Kind::Offscreen, kWindowSize);
    std::shared_ptr<Host::GlRenderer> renderer = std::make_shared<Host::GlRenderer>(window);
    PlainGl plain{background, sprite};
    Testing::FakePlatform fake;
    Application app{{{}, {}, fake.device, fake.preferences, renderer, fake.codecs, fake.audio}, {kWindowSize}};
    std::vector<RectTransform*> images;
    int frame = 0;
};

benchmark::Counter PerFrame(double total) {
    return {total, benchmark::Counter::kAvgIterations};
}

/// The two take turns, so that a busy machine slows both alike.
void MovingFrame(benchmark::State& state) {
    MovingSprites scene;
    const double callsBefore = scene.DrawCalls();
    double engine = 0;
    double plain = 0;
    for (auto _ : state) {
        scene.Move();
        engine += Milliseconds([&] { scene.DrawWithEngine(); });
        // Moving the sprites and working out the quads stay outside both timings, so plain OpenGL
        // is charged for drawing alone.
        const std::vector<Quad> quads = scene.Quads();
        plain += Milliseconds([&] { scene.DrawPlainly(quads); });
    }
    state.counters = {{"engine_ms", PerFrame(engine)},
                      {"plain_gl_ms", PerFrame(plain)},
                      {"ratio", engine / plain},
                      {"draw_calls", PerFrame(scene.DrawCalls() - callsBefore)}};
}
// The fixed count makes every run show the same movement: 600 frames, or 10 seconds at 60 per
// second.
BENCHMARK(MovingFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// Move isn't called after the constructor, so each draw call counted here comes from a frame
// without changes. An average of 0.5 would mean one call in every two frames.
void StillFrame(benchmark::State& state) {
    MovingSprites scene;
    const double callsBefore = scene.DrawCalls();
    for (auto _ : state) scene.DrawWithEngine();
    state.counters = {{"draw_calls", PerFrame(scene.DrawCalls() - callsBefore)}};
}
BENCHMARK(StillFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Bench
