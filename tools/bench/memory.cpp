#include <malloc.h>
#include <sys/resource.h>

#include <GLES3/gl3.h>

#include <fmt/format.h>

#include "bench/measures.h"
#include "bench/rig.h"

namespace Bench {
namespace {

constexpr double kAllowanceMegabytes = 100;
/// Until then, caches are still filling.
constexpr int kWarmUpSwitches = 10;
/// What the allocator's own ups and downs come to.
constexpr double kNoiseMegabytes = 2;

double AtRest(Rig& rig) {
    double megabytes = 0;
    rig.Idle([&] { megabytes = ResidentMegabytes(); });
    return megabytes;
}

/// What the game holds at rest, at home.
struct Held {
    double resident = 0;
    /// What the allocator has handed out and not had back; the rest of its memory is freed but kept.
    double heap = 0;
    std::size_t textures = 0;

    static Held Now(Rig& rig) {
        Held held;
        rig.Idle([&] {
            held.resident = ResidentMegabytes();
            held.heap = static_cast<double>(mallinfo2().uordblks) / (1 << 20);
        });
        held.textures = rig.renderer->TexturesAlive();
        return held;
    }
};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void SwitchScenes(Rig& rig, int switches) {
    for (int done = 0; done < switches; done += 2) {
        rig.OpenLevel(0);
        rig.GoHome();
    }
}

}  // namespace

void MeasureMemory() {
    const auto window = OpenWindow();
    glClear(GL_COLOR_BUFFER_BIT);
    window->Swap();
    glFinish();
    const double empty = ResidentMegabytes();
    Report("an empty GL window", empty, "MB");

    Rig rig(window);
    // Without a graphics card this is much: the driver brings in a compiler for its shaders.
    const Engine::Vertex corner{.color = {255, 255, 255, 255}};
    Engine::DrawList triangle{.size = kWindowSize, .vertices = {3, corner}, .shapes = {{Engine::kNoTexture, 0, 3}}};
    triangle.vertices[1].position.x = triangle.vertices[2].position.y = 100;
    rig.renderer->Present(triangle, kWindowSize, {});
    Report("more than that for drawing one triangle", ResidentMegabytes() - empty, "MB");

    rig.StartAtHome();
    Report("more than that at home, with everything unlocked", AtRest(rig) - empty, "MB", kAllowanceMegabytes);
    rig.OpenLevel(Rig::LargestLevel());
    Report("more than that on the largest map", AtRest(rig) - empty, "MB", kAllowanceMegabytes);
    rig.GoHome();
    Report("more than that at home after the largest map", AtRest(rig) - empty, "MB", kAllowanceMegabytes);
    Report("more than that at the peak, while loading", PeakMegabytes() - empty, "MB");
}

void MeasureGrowth() {
    Rig rig;
    rig.StartAtHome();
    SwitchScenes(rig, kWarmUpSwitches);
    const Held before = Held::Now(rig);
    SwitchScenes(rig, growthSwitches);
    const Held after = Held::Now(rig);
    Report(fmt::format("growth over {} switches", growthSwitches), after.resident - before.resident, "MB",
           kNoiseMegabytes);
    Report("of that, allocated and not freed", after.heap - before.heap, "MB");
    Report("textures alive, more than before", static_cast<double>(after.textures) - before.textures, "");
}

}  // namespace Bench
