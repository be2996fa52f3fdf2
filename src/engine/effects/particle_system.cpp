/*
 * Simulates particles in the object's local space and paints them. `Play` adds the burst and opens
 * the births; each late frame then moves and ages the living, removes the expired, and only then
 * adds new ones, so these first move a frame later. Size and opacity are not stored but follow
 * from age in `Paint`. After `Stop` the frame work goes on until the last particle is gone.
 */
#include "engine/effects/particle_system.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace Engine {
namespace {

float Draw(Vec2 range) {
    return Random::Float(range.x, range.y);
}

}  // namespace

void ParticleSystem::Play() {
    emitting = true;
    playedSeconds = 0;
    // Without this, the first drift would include the way the object came before `Play`.
    lastWorldPosition = Transform().Position();
    for (int i = 0; i < burst; ++i) AddParticle();
}

void ParticleSystem::AddParticle() {
    const Rect area = RectTransform().LocalRect();
    // Both sources give a place around 0 that is scaled by half the area: in a width of 40, an x
    // of 0.5 lands 10 right of the centre.
    const Vec2 place = source == Source::Rectangle ? Vec2{Draw({-1, 1}), Draw({-1, 1})} : Direction(Draw({0, 360}));
    const Color shade = palette.empty() ? kWhite : palette[Random::Int(0, static_cast<int>(palette.size()))];
    const Vec2 heading = Direction(Draw(directionDegreesRange));
    particles.push_back({.position = area.Centre() + place * area.size * 0.5F,
                         .velocity = heading * Draw(speedRange),
                         .color = color * shade,
                         .size = Draw(sizeRange),
                         .degrees = spinRange == Vec2{} ? 0 : Draw({0, 360}),
                         .spin = Draw(spinRange),
                         .lifeSeconds = Draw(lifeSecondsRange)});
}

void ParticleSystem::OnLateFrame() {
    if (!emitting && particles.empty()) return;
    const float seconds = Time::DeltaSeconds();
    // Where the object's last position now lies in its own space. After a plain move of 3 to the
    // right this is -3, which cancels the move for the particles.
    const Vec2 drift = leaveBehind ? Transform().ToLocal(lastWorldPosition) : Vec2{};
    lastWorldPosition = Transform().Position();

    for (Particle& particle : particles) {
        particle.ageSeconds += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds + drift;
        particle.degrees += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.ageSeconds >= particle.lifeSeconds; });

    if (!emitting) return;
    // The fraction is carried over: 30 births a second over 0.05 s make 1.5, so one is born and
    // 0.5 stays due.
    for (birthsDue += birthsPerSecond * seconds; birthsDue >= 1; --birthsDue) AddParticle();
    playedSeconds += seconds;
    // Without a birth rate there is only the burst, so emission ends in the first frame.
    if (birthsPerSecond <= 0 || (durationSeconds > 0 && playedSeconds >= durationSeconds)) Stop();
}

void ParticleSystem::OnDisable() {
    particles.clear();
}

void ParticleSystem::Paint(Painter& painter) {
    Brush brush = MakeBrush(sprite ? sprite->texture->Id() : kNoTexture);
    const Rect uv = sprite ? sprite->uv : Rect{};
    for (const Particle& particle : particles) {
        const float age = particle.ageSeconds / particle.lifeSeconds;
        // Full size comes at a sixth of the life and fading starts at two thirds: in a life of 3
        // s, at 0.5 s and 2 s.
        const float swell = Clamp01(age * 6);
        const float fade = Clamp01((1 - age) * 3);
        brush.color = particle.color * kWhite.WithAlpha(fade);
        painter.SetTransform(Transform().LocalToWorld() *
                             Affine::From(particle.position, particle.degrees, Vec2(particle.size * swell)));
        painter.FillRect({{-0.5F, -0.5F}, {1, 1}}, brush, uv);
    }
}

}  // namespace Engine
