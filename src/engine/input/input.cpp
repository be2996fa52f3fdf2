#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Engine {
namespace {

struct Typing {
    std::string text;
    std::optional<Key> key;
};

struct InputState {
    std::deque<Touch> queuedTouches;
    /// One key, or one run of text, each.
    std::deque<Typing> queuedTyping;
    std::vector<Touch> touches;
    /// Those that came down while nothing captured the input.
    std::vector<Touch> freeTouches;
    /// The latest last.
    std::vector<Delegate<Key>> captors;
    Typing typing;
    Vec2 pointer;

    /// False when the event has to wait for the next frame.
    bool Apply(const Touch& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            if (event.phase != Touch::Phase::Began) return true;
            touches.push_back(event);
        } else if (touch->phase != Touch::Phase::Held) {
            return false;
        } else if (event.phase == Touch::Phase::Began) {
            // Its release was lost.
            touch->phase = Touch::Phase::Cancelled;
            return false;
        } else if (event.phase == Touch::Phase::Cancelled) {
            touch->phase = event.phase;
            return true;
        } else {
            touch->phase = event.phase;
            touch->delta += event.position - std::exchange(touch->position, event.position);
        }
        pointer = event.position;
        return true;
    }

    void ReadTouches() {
        std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
        for (Touch& touch : touches) touch = {touch.id, Touch::Phase::Held, touch.position};

        // A finger that has to wait holds back only its own later events.
        std::deque<Touch> waiting;
        for (const Touch& event : queuedTouches) {
            if (std::ranges::count(waiting, event.id, &Touch::id) > 0 || !Apply(event)) waiting.push_back(event);
        }
        queuedTouches = std::move(waiting);

        const std::vector<Touch> wereFree = std::exchange(freeTouches, touches);
        const bool captured = IsCaptured();
        std::erase_if(freeTouches, [&](const Touch& touch) {
            if (touch.phase == Touch::Phase::Began) return captured;
            return std::ranges::count(wereFree, touch.id, &Touch::id) == 0;
        });
    }

    /// A frame gets either text or one key, so that their order is never in doubt.
    void ReadTyping() {
        typing = {};
        if (queuedTyping.empty()) return;
        typing = std::move(queuedTyping.front());
        queuedTyping.pop_front();
        if (typing.key != Key::Back || !IsCaptured()) return;
        typing = {};
        // A copy, since the captor is likely to end its capture.
        const Delegate<Key> captor = captors.back();
        Guarded([&] { captor(Key::Back); });
    }

    /// Forgets the captures whose owners have ended.
    bool IsCaptured() {
        std::erase_if(captors, [](const Delegate<Key>& captor) { return !captor; });
        return !captors.empty();
    }
};

}  // namespace

namespace Input {

const std::vector<Touch>& Touches() {
    return Global<InputState>().freeTouches;
}

Vec2 PointerPosition() {
    return Global<InputState>().pointer;
}

bool WasPressed(Key key) {
    return Global<InputState>().typing.key == key;
}

const std::string& TypedText() {
    return Global<InputState>().typing.text;
}

void Capture(Delegate<Key> onKey) {
    Global<InputState>().captors.push_back(std::move(onKey));
    Internal::CancelAllTouches();
}

void Release(const Object& owner) {
    std::erase_if(Global<InputState>().captors, [&](const Delegate<Key>& captor) { return captor.IsOwnedBy(&owner); });
}

}  // namespace Input

namespace Internal {

void QueueTouch(int id, Touch::Phase phase, Vec2 position) {
    Global<InputState>().queuedTouches.push_back({id, phase, position});
}

void QueueKey(Key key) {
    Global<InputState>().queuedTyping.push_back({.key = key});
}

void QueueText(std::string text) {
    Global<InputState>().queuedTyping.push_back({.text = std::move(text)});
}

void CancelAllTouches() {
    auto& input = Global<InputState>();
    std::vector<Touch> fingers = input.touches;
    fingers.insert(fingers.end(), input.queuedTouches.begin(), input.queuedTouches.end());
    for (const Touch& finger : fingers) QueueTouch(finger.id, Touch::Phase::Cancelled, finger.position);
}

void ReadQueuedInput() {
    Global<InputState>().ReadTouches();
    Global<InputState>().ReadTyping();
}

const std::vector<Touch>& AllTouches() {
    return Global<InputState>().touches;
}

}  // namespace Internal
}  // namespace Engine
