/*
 * Checks that animations and particles advance with the frames and come to rest. The animator
 * moves a box along a track whose position gives away the elapsed time, and the particles are
 * counted as shapes in the fake renderer's last presented frame.
 */
#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "support/canvas_test.h"

namespace Engine {
namespace {

using Effects = Testing::CanvasTest;

TEST_F(Effects, AnAnimatorPlaysToItsEndOrLoopsAndStopsAtItsFirstPose) {
    SceneObject& box = Box(canvas);
    auto& animator = box.Add<Animator>();
    int ends = 0;
    // Moves from 10 to 110 in one second, so x shows the time as 10 + 100 * t.
    const Track slide = Track::X(box.Transform(), {{0, 10}, {1, 110}});
    animator.states["once"] = {.tracks = {slide}, .onEnd = {this, [&] { ++ends; }}};
    animator.states["loop"] = {.tracks = {slide}, .loop = true};
    const auto x = [&] { return box.Transform().LocalPosition().x; };

    animator.Play("once");
    Wait(3);
    EXPECT_EQ(x(), 110);
    EXPECT_EQ(ends, 1);

    animator.Play("loop");
    // An unknown state is logged and leaves the running loop alone.
    animator.Play("unknown");
    EXPECT_EQ(log.TakeErrors("unknown"), 1);
    // Two and a half rounds end halfway, at 10 + 50 = 60. Disabling holds that pose through the
    // next wait, while Stop returns to the first one.
    Wait(2.5);
    animator.SetEnabled(false);
    Wait(0.2);
    EXPECT_NEAR(x(), 60, 0.1);
    animator.Stop();
    EXPECT_EQ(x(), 10);
}

TEST_F(Effects, ParticlesAreDrawnWhileTheyLiveAndLeaveAStillScreen) {
    auto& particles = canvas.AddChild("Sparks").Add<ParticleSystem>();
    particles.burst = 5;
    particles.birthsPerSecond = 20;
    particles.durationSeconds = 0.52F;
    particles.Play();
    Wait(0.8);
    // The burst gives 5, and 20 births a second over 0.52 s give 10 whole ones more, still alive
    // after the emission has ended.
    EXPECT_EQ(fake.renderer->presented.shapes.size(), 15U);

    Wait(1);
    // By now the particles are gone; another second must present no frame, since nothing on the
    // screen changes.
    const int presents = fake.renderer->presents;
    Wait(1);
    EXPECT_TRUE(fake.renderer->presented.shapes.empty());
    EXPECT_EQ(fake.renderer->presents, presents);
}

}  // namespace
}  // namespace Engine
