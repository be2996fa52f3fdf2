/*
 * Poses objects from keyframe curves. The track factories wrap a target and a property into a
 * function of one number; `Play` chooses a state, `OnFrame` moves `seconds` on, and `Pose` feeds
 * each curve's value at that time to its track. A state must stay in `states` while it plays,
 * because it is looked up by name each time.
 */
#include "engine/effects/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

template <class T, class Set>
Track MakeTrack(Ref<T> target, std::vector<Curve::Key> keys, Set set) {
    const auto setIfThere = [target, set](float value) {
        if (target) set(*target, value);
    };
    return {setIfThere, {std::move(keys)}};
}

}  // namespace

Track Track::X(Ref<Transform> target, std::vector<Curve::Key> keys) {
    return MakeTrack(target, std::move(keys), [](Transform& it, float x) {
        // The other coordinate is read at the moment of setting, so an X and a Y track can drive
        // one target together.
        it.SetLocalPosition({x, it.LocalPosition().y});
    });
}

Track Track::Y(Ref<Transform> target, std::vector<Curve::Key> keys) {
    return MakeTrack(target, std::move(keys), [](Transform& it, float y) {
        it.SetLocalPosition({it.LocalPosition().x, y});
    });
}

Track Track::Rotation(Ref<Transform> target, std::vector<Curve::Key> keys) {
    return MakeTrack(target, std::move(keys), [](Transform& it, float degrees) { it.SetLocalRotation(degrees); });
}

Track Track::Scale(Ref<Transform> target, std::vector<Curve::Key> keys) {
    return MakeTrack(target, std::move(keys), [](Transform& it, float scale) { it.SetLocalScale(scale); });
}

Track Track::Alpha(Ref<Graphic> target, std::vector<Curve::Key> keys) {
    return MakeTrack(target, std::move(keys), [](Graphic& it, float alpha) { it.SetAlpha(alpha); });
}

Track Track::Fade(Ref<CanvasGroup> target, std::vector<Curve::Key> keys) {
    return MakeTrack(target, std::move(keys), [](CanvasGroup& it, float alpha) { it.alpha = alpha; });
}

float Animation::Seconds() const {
    float last = 0;
    for (const Track& track : tracks) {
        // Only the last key counts, so keys must be in order of time. Tracks that end at 0.3 and
        // 0.5 s give 0.5.
        if (!track.curve.keys.empty()) last = std::max(last, track.curve.keys.back().time);
    }
    return last;
}

void Animator::Play(const std::string& state) {
    if (!states.contains(state)) {
        Log::Error("The animator of {} has no state \"{}\"", Owner().Path(), state);
        return;
    }
    playing = state;
    seconds = 0;
    Pose();
}

void Animator::Stop() {
    if (playing.empty()) return;
    seconds = 0;
    // Before the name is cleared, since `Pose` finds its tracks by it. `onEnd` is not called here.
    Pose();
    playing.clear();
}

void Animator::OnFrame() {
    if (playing.empty()) return;
    const Animation& animation = states.at(playing);
    const float length = animation.Seconds();
    seconds += Time::DeltaSeconds();

    const bool ended = !animation.loop && Time::HasReached(seconds, length);
    // Lands exactly on the last keys, however far the frame overshot.
    if (ended) seconds = length;
    // The overshoot carries into the next round: 0.6 s in a loop of 0.5 s becomes 0.1. A length of
    // 0 is kept out, as `fmod` would give NaN.
    if (animation.loop && length > 0) seconds = std::fmod(seconds, length);
    Pose();
    if (!ended) return;
    // Cleared before the callback, so that `onEnd` can play another state without losing it.
    playing.clear();
    animation.onEnd();
}

void Animator::Pose() const {
    for (const Track& track : states.at(playing).tracks) track.set(track.curve.Evaluate(seconds));
}

}  // namespace Engine
