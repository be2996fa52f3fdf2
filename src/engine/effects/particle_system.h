#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Sprites that are born in the object's rectangle, fly off, swell and fade. Each keeps the graphic's colour as it
/// was at its birth. Distances are in the object's own units, and a range is a lowest and a highest value.
class ParticleSystem final : public Graphic {
public:
    enum class Source { Rectangle, EdgeOfEllipse };

    Sprite sprite;
    /// When given, each particle is also tinted with one of these.
    std::vector<Color> palette;
    Source source = Source::Rectangle;
    /// Born at once by `Play`.
    int burst = 0;
    float birthsPerSecond = 0;
    /// How long births go on; 0 means until `Stop`.
    float durationSeconds = 0;
    Vec2 lifeSecondsRange{1, 1};
    Vec2 sizeRange{40, 40};
    Vec2 speedRange;
    Vec2 directionDegreesRange{0, 360};
    /// Degrees a second.
    Vec2 spinRange;
    Vec2 gravity;
    /// Particles stay where they were born when the object moves on.
    bool leaveBehind = false;

    ParticleSystem() { touchTarget = false; }

    void Play();
    /// Ends the births; the living fade in their own time.
    void Stop() { emitting = false; }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float degrees;
        float spin;
        float lifeSeconds;
        float ageSeconds = 0;
    };

    void OnLateFrame() override;
    void OnDisable() override;
    void AddParticle();

    std::vector<Particle> particles;
    Vec2 lastWorldPosition;
    float playedSeconds = 0;
    float birthsDue = 0;
    bool emitting = false;
};

}  // namespace Engine
