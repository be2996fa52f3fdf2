/*
 * Runs the game in a desktop window. `main` leaves the command line and the exit code to
 * `RunProgram`, which calls `Play` with the parsed options. `Play` starts reading the first asset,
 * opens the window, launches the application and then hands both to the window loop.
 */
#include <random>
#include <stdexcept>

#include "app/launch.h"
#include "app/options.h"
#include "game/startup/game.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/window_loop.h"
#include "host/graphics/gl_renderer.h"
#include "host/media/sdl_audio.h"

namespace {

void Play(const Launcher::Options& options) {
    auto codecs = Launcher::ReadAhead(Mosaiq::kFirstFrameSheet);
    const auto window = std::make_shared<Host::GlWindow>(
        Host::GlWindow::Kind::Desktop, options.windowSize.value_or(Launcher::Options::kDefaultWindowSize));
    if (!options.windowSize) window->FitDisplay();

    std::random_device entropy;
    // Built only after `FitDisplay`, so that the size is read from the window as it finally
    // stands.
    const Launcher::Machine desktop{.device = std::make_shared<Host::DesktopDevice>(!options.offline),
                                    .renderer = std::make_shared<Host::GlRenderer>(window),
                                    .openAudio = Host::OpenAudio,
                                    .codecs = std::move(codecs),
                                    .windowSize = window->SizeInPixels(),
                                    .seed = std::uniform_int_distribution<std::uint64_t>()(entropy)};
    const auto app = Launcher::Launch(options, desktop, Mosaiq::DefineGame);
    Host::RunInWindow(*app, *window);
    // Turns a failure that the application has recorded into an exception, which `RunProgram`
    // prints before it returns 1.
    if (const auto failure = app->Failure()) throw std::runtime_error(*failure);
}

}  // namespace

int main(int argc, char** argv) {
    return Launcher::RunProgram({.name = "mosaiq", .summary = "A sticker picture puzzle.", .run = Play}, argc, argv);
}
