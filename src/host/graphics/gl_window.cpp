#include "host/graphics/gl_window.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/app/app.h"

// Last, since the X headers' macros take common words.
#include <SDL_syswm.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is gone, the leak checker blames us for all that its globals held.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL leaves the desktop's message bus open on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif

namespace Host {
namespace {

constexpr int kSmallestSidePoints = 160;
/// The rest is left to the title bar.
constexpr float kLargestShareOfDisplay = 0.94F;

SdlSubsystem StartVideo(GlWindow::Kind kind) {
    const bool offscreen = kind == GlWindow::Kind::Offscreen;
    // Without a window nobody reads SDL's events, so a signal that it turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to choose, SDL would settle for a driver that shows nothing.
    const char* desktopDrivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktopDrivers, SDL_HINT_OVERRIDE);
    return {SDL_INIT_VIDEO, offscreen ? "Cannot draw off screen" : "No display"};
}

/// Mesa's word for whether a graphics card draws.
constexpr int kRendererAccelerated = 0x8186;

template <class Function>
Function* Find(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

GlWindow::GlWindow(Kind kind, Engine::Vec2i size)
    : video(StartVideo(kind)), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(SDL_CreateWindow(
        std::string(Engine::App::kProductName).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) ThrowSdlError("No OpenGL ES 3");
    // SDL draws off screen into an EGL pixel buffer, whose one picture a swap leaves as it is.
    singlePicture = kind == Kind::Offscreen;
    if (!singlePicture) FindPartialCopy();
}

void GlWindow::FindPartialCopy() {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window.get(), &system) || system.subsystem != SDL_SYSWM_X11) return;
    // SDL may have made the context with EGL instead.
    auto* const currentContext = Find<void*()>("glXGetCurrentContext");
    auto* const extensions = Find<const char*(Display*, int)>("glXQueryExtensionsString");
    auto* const rendererFact = Find<int(int, unsigned*)>("glXQueryCurrentRendererIntegerMESA");
    if (!currentContext || !currentContext() || !extensions || !rendererFact) return;
    Display* const server = system.info.x11.display;
    const std::string_view known = extensions(server, DefaultScreen(server));
    unsigned accelerated = 1;
    if (known.find("GLX_MESA_copy_sub_buffer") == std::string_view::npos ||
        known.find("GLX_MESA_query_renderer") == std::string_view::npos ||
        !rendererFact(kRendererAccelerated, &accelerated) || accelerated) {
        return;
    }
    display = server;
    drawable = system.info.x11.window;
    copyParts = reinterpret_cast<decltype(copyParts)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
}

void GlWindow::FitDisplay() {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.get()), &room) != 0) return;
    const Engine::Vec2 size = SizeInPoints();
    const Engine::Vec2 scale = Engine::Vec2(room.w, room.h) * kLargestShareOfDisplay / size;
    const Engine::Vec2i fitted = size * std::min({scale.x, scale.y, 1.0F});
    SDL_SetWindowSize(window.get(), fitted.x, fitted.y);
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void GlWindow::Show() {
    const Engine::Vec2i smallest = glm::min(SizeInPoints(), kSmallestSidePoints);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    SDL_ShowWindow(window.get());
    SDL_GL_SetSwapInterval(1);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window.get());
    ++picturesShown;
}

void GlWindow::ShowParts(std::span<const Engine::Rect> parts) {
    // Off screen, that only finishes the picture.
    if (singlePicture) return Swap();
    for (const Engine::Rect& part : parts) {
        const Engine::Vec2i corner(part.min);
        const Engine::Vec2i size(part.size);
        copyParts(display, drawable, corner.x, corner.y, size.x, size.y);
    }
    ++picturesShown;
}

Engine::Vec2i GlWindow::SizeInPoints() const {
    Engine::Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Engine::Vec2i GlWindow::SizeInPixels() const {
    Engine::Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

}  // namespace Host
