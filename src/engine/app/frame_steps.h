#pragma once

#include "engine/core/math.h"

/// What the frame asks of the toolkit and the media, in the order in which it asks.
namespace Engine::Internal {

/// Turns this frame's touches into presses, drags and clicks.
void RouteInput();
/// Hands a turn of the wheel to what would scroll at this point, and tells whether there was such a thing.
bool RouteWheel(float notches, Vec2 screenPoint);
void RunLayout();
/// Presents the scene, unless it looks as it did last frame and `force` is not set. Unless it is forced, or the window
/// changed, the renderer is told which parts of it changed.
void DrawFrame(bool force);

/// Holds every voice while the application is paused.
void PauseAudio(bool paused);

}  // namespace Engine::Internal
