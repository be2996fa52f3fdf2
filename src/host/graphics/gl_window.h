#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "host/sdl.h"

struct SDL_Window;

namespace Host {

/// A window with an OpenGL ES 3 context, which is current for as long as the window lives. One at a time.
class GlWindow {
public:
    enum class Kind { Desktop, Offscreen };

    /// Hidden at first. Throws when a desktop window finds no display, and when there is no OpenGL ES 3.
    GlWindow(Kind kind, Engine::Vec2i size);

    /// Shrinks the window, keeping its shape, until the display has room for it.
    void FitDisplay();
    void Show();
    void Swap();
    /// Whether `ShowParts` is to be had: off screen, where the window has a single picture, and where the processor
    /// draws into a window of an X display whose driver can copy parts of the picture onto the screen.
    bool ShowsParts() const { return singlePicture || copyParts != nullptr; }
    /// Puts these rectangles of the picture on the screen, in pixels from the bottom left. Unlike `Swap`, it leaves the
    /// picture as it is, to be drawn over.
    void ShowParts(std::span<const Engine::Rect> parts);
    std::int64_t PicturesShown() const { return picturesShown; }

    /// As the system counts, and reports the mouse.
    Engine::Vec2i SizeInPoints() const;
    /// Larger than that on a display of high density.
    Engine::Vec2i SizeInPixels() const;

private:
    void FindPartialCopy();

    SdlSubsystem video;
    Owned<SDL_Window> window;
    Owned<void> context;
    std::int64_t picturesShown = 0;
    bool singlePicture = false;
    /// The display's, and the window's there.
    void* display = nullptr;
    unsigned long drawable = 0;
    void (*copyParts)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
};

}  // namespace Host
