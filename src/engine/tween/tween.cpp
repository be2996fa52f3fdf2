/*
 * Keeps the running tweens in one global list and steps them. `Start` adds a shared run to it, and
 * the handle holds only a weak pointer, through which its setters write to the run's fields while
 * that exists. `StepTweens` advances the active runs, ends one that throws, and then drops those
 * that are over.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace Internal {

struct TweenRun {
    Lifetime owner;
    /// The length of one play, or the speed.
    float seconds = 0;
    std::function<Motion()> begin;
    Ease ease = Ease::OutQuad;
    Curve curve;
    float delaySeconds = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool realTime = false;
    Delegate<> onStep;
    Delegate<> onComplete;

    std::optional<Motion> motion;
    double elapsed = 0;
    bool ended = false;

    bool IsActive() const { return !ended && owner.IsAlive(); }

    void Advance() {
        elapsed += realTime ? Time::RealDeltaSeconds() : Time::DeltaSeconds();
        if (!Time::HasReached(elapsed, delaySeconds)) return;
        Begin();

        const double played = std::max(elapsed - delaySeconds, 0.0);
        if (loops > 0 && Time::HasReached(played, double{seconds} * loops)) {
            Finish();
        } else {
            // At 1 second a play, 2.5 seconds played means play 2 at progress 0.5. An endless
            // tween of no length stays at the start of play 0.
            const double plays = seconds > 0 ? played / seconds : 0;
            Show(std::floor(plays), static_cast<float>(plays - std::floor(plays)));
        }
    }

    void Begin() {
        // Runs once, whether `Advance` or `Complete` comes first, so that later loops keep the
        // same start.
        if (motion) return;
        motion = begin();
        // Until now `seconds` held the speed: a distance of 300 at 600 a second becomes 0.5
        // seconds.
        if (speedBased) seconds = seconds > 0 ? motion->distance / seconds : 0;
    }

    void Finish() {
        // Set before the callbacks run, so that a `Complete` from inside one returns at once
        // instead of finishing twice.
        ended = true;
        Show(loops - 1, 1);
        // Applying the last step or its callback may have destroyed the owner.
        if (owner.IsAlive()) onComplete();
    }

    void Show(double play, float progress) const {
        // Odd plays run backwards, so two loops end where they began.
        if (loopType == LoopType::BackAndForth && std::fmod(play, 2) == 1) progress = 1 - progress;
        float fraction =
            ease == Ease::Custom && !curve.keys.empty() ? curve.Evaluate(progress) : Evaluate(ease, progress);
        // Halfway through play 2 a linear tween passes 2.5, which carries the target on from where
        // the last play ended.
        if (loopType == LoopType::Incremental) fraction += static_cast<float>(play);
        if (motion->apply) motion->apply(fraction);
        onStep();
    }
};

namespace {

struct Tweens {
    std::vector<std::shared_ptr<TweenRun>> runs;
};

}  // namespace

void StepTweens() {
    auto& runs = Global<Tweens>().runs;
    // Tweens that start on the way are left for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        // Looked up by index because a callback may start a tween and make the list reallocate.
        // The run itself is on the heap and stays put.
        TweenRun& run = *runs[i];
        if (!run.IsActive()) continue;
        try {
            run.Advance();
        } catch (const std::exception& error) {
            run.ended = true;
            Log::Exception(error);
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->IsActive(); });
}

}  // namespace Internal

using Internal::TweenRun;

Tween Tween::Start(const Object& owner, float seconds, std::function<Motion()> begin) {
    Tween tween;
    tween.run = Global<Internal::Tweens>().runs.emplace_back(
        std::make_shared<TweenRun>(TweenRun{.owner = owner.Life(), .seconds = seconds, .begin = std::move(begin)}));
    return tween;
}

template <class Field, class Value>
Tween Tween::Set(Field field, Value value) const {
    if (const auto live = run.lock()) (*live).*field = std::move(value);
    return *this;
}

Tween Tween::Ease(Engine::Ease ease) const {
    return Set(&TweenRun::ease, ease);
}

Tween Tween::Ease(Curve curve) const {
    return Ease(Engine::Ease::Custom).Set(&TweenRun::curve, std::move(curve));
}

Tween Tween::Delay(float seconds) const {
    return Set(&TweenRun::delaySeconds, seconds);
}

Tween Tween::Loops(int count, LoopType type) const {
    return Set(&TweenRun::loops, count == 0 ? 1 : count).Set(&TweenRun::loopType, type);
}

Tween Tween::SpeedBased(bool value) const {
    return Set(&TweenRun::speedBased, value);
}

Tween Tween::RealTime(bool value) const {
    return Set(&TweenRun::realTime, value);
}

Tween Tween::SetOnStep(Delegate<> callback) const {
    return Set(&TweenRun::onStep, std::move(callback));
}

Tween Tween::SetOnComplete(Delegate<> callback) const {
    return Set(&TweenRun::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    const auto live = run.lock();
    return live && live->IsActive();
}

void Tween::Kill() const {
    Set(&TweenRun::ended, true);
}

void Tween::Complete() const {
    if (!IsActive()) return;
    const auto live = run.lock();
    Kill();
    if (live->loops < 0) return;
    // The delay may not be over yet, and `Finish` needs a motion to apply.
    live->Begin();
    live->Finish();
}

Tween TweenValue(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    const auto start = [from] { return from; };
    return TweenProperty(owner, start, std::move(apply), to, seconds);
}

}  // namespace Engine
