#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"

namespace Engine {

class Graphic;
class CanvasGroup;

/// One property over time. The keys' times are seconds.
struct Track {
    std::function<void(float)> set;
    Curve curve;

    // These leave a target alone once it is gone.
    static Track X(Ref<Transform> target, std::vector<Curve::Key> keys);
    static Track Y(Ref<Transform> target, std::vector<Curve::Key> keys);
    static Track Rotation(Ref<Transform> target, std::vector<Curve::Key> keys);
    static Track Scale(Ref<Transform> target, std::vector<Curve::Key> keys);
    static Track Alpha(Ref<Graphic> target, std::vector<Curve::Key> keys);
    static Track Fade(Ref<CanvasGroup> target, std::vector<Curve::Key> keys);
};

/// It lasts until the last key of its tracks.
struct Animation {
    std::vector<Track> tracks;
    bool loop = false;
    /// When one that does not loop has played to its end.
    Delegate<> onEnd;

    float Seconds() const;
};

/// Plays keyframed states by name, one at a time, on game time. It stands still while it is disabled or inactive.
class Animator final : public Component {
public:
    std::map<std::string, Animation> states;

    /// From its start, which shows at once. A name that no state has is logged.
    void Play(const std::string& state);
    /// Returns to the first pose of the state that was playing.
    void Stop();
    /// Empty when nothing plays.
    const std::string& PlayingState() const { return playing; }

private:
    void OnFrame() override;
    void Pose() const;

    std::string playing;
    float seconds = 0;
};

}  // namespace Engine
