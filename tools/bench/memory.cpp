#include <GLES3/gl3.h>

#include "bench/measures.h"
#include "bench/rig.h"

namespace Bench {
namespace {

constexpr double kAllowanceMegabytes = 100;
constexpr int kSwitches = 200;
/// Until then, caches are still filling.
constexpr int kWarmUpSwitches = 10;
/// What the allocator's own ups and downs come to.
constexpr double kNoiseMegabytes = 2;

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
    rig.StartAtHome();
    Report("more than that at home, with everything unlocked", ResidentMegabytes() - empty, "MB", kAllowanceMegabytes);
    rig.OpenLevel(Rig::LargestLevel());
    Report("more than that on the largest map", ResidentMegabytes() - empty, "MB", kAllowanceMegabytes);
}

void MeasureGrowth() {
    Rig rig;
    rig.StartAtHome();
    SwitchScenes(rig, kWarmUpSwitches);
    const double before = ResidentMegabytes();
    SwitchScenes(rig, kSwitches);
    Report("growth", ResidentMegabytes() - before, "MB", kNoiseMegabytes);
}

}  // namespace Bench
