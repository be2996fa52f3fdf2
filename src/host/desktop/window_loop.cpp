#include "host/desktop/window_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "host/desktop/desktop_input.h"
#include "host/memory.h"

namespace Host {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Clock::duration kFrameTime = Clock::duration(1s) / 60;
constexpr Clock::duration kMinimisedRest = 100ms;
/// When neither the player nor the picture has stirred for this long, frames only keep the game's timers going.
constexpr Clock::duration kDozeAfter = 500ms;
constexpr Clock::duration kDozingFrameTime = 95ms;

}  // namespace

void RunInWindow(Engine::Application& app, GlWindow& window) {
    window.Show();
    SDL_StartTextInput();
    DesktopInput input(app);
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    Clock::time_point lastStir = lastFrame;
    bool dozing = false;

    while (!app.WantsToQuit()) {
        const Clock::time_point now = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event); lastStir = now) input.Handle(event);
        if (input.WasAskedToClose()) return;
        if (input.IsMinimised()) {
            std::this_thread::sleep_for(kMinimisedRest);
            continue;
        }

        const bool wasDozing = std::exchange(dozing, now - lastStir >= kDozeAfter);
        if (dozing && !wasDozing) ReturnFreedMemory();
        if (!dozing || now - lastFrame >= kDozingFrameTime) {
            input.SetWindowSize(window.SizeInPoints(), window.SizeInPixels());
            input.BeforeFrame();
            const std::int64_t pictures = window.PicturesShown();
            app.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
            if (window.PicturesShown() > pictures) lastStir = now;
        }

        // A frame that waited for the display has used up its time; one that drew nothing, or had no vsync, has not.
        nextFrame = std::max(nextFrame + kFrameTime, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace Host
