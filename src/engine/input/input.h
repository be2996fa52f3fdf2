#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace Engine {

enum class Key { Back, Enter, Backspace };

/// One finger in this frame. Positions are screen pixels from the bottom left.
struct Touch {
    /// `Cancelled` is a release that the player did not make, as when the window loses focus.
    enum class Phase { Began, Held, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;

    bool IsDown() const { return phase == Phase::Began || phase == Phase::Held; }
};

/// What the player did in this frame. A finger begins in one frame and ends in a later one, however quick the tap.
namespace Input {

/// In the order in which they came down; a finger is listed for the last time in the frame of its release.
const std::vector<Touch>& Touches();
/// Where the finger that last came down, moved or lifted is, or was.
Vec2 PointerPosition();
bool WasPressed(Key key);
const std::string& TypedText();

/// For what covers the whole game, such as an ad, a dialog or the console: the fingers that are down are cancelled,
/// and until the owner of `onKey` ends or releases it, the back key goes to it alone and new fingers only to the
/// graphics that they hit. Text, and the keys that edit it, still reach the field that has the focus. Of the captures
/// that hold, the latest takes the key.
void Capture(Delegate<Key> onKey);
void Release(const Object& owner);

}  // namespace Input

namespace Internal {

/// Queued until a frame takes them. A move is `Phase::Held`.
void QueueTouch(int id, Touch::Phase phase, Vec2 position);
void QueueKey(Key key);
void QueueText(std::string text);
void CancelAllTouches();
void ReadQueuedInput();
/// With those that a capture hides from `Input::Touches`.
const std::vector<Touch>& AllTouches();

}  // namespace Internal
}  // namespace Engine
