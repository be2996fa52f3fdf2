/*
 * Real windows are opened here on a private virtual X server, and the tests look at them from
 * outside through a second X connection. The fixture starts the server, reads its display number,
 * starts the program on it and waits until the window is mapped and painted; its tests then end
 * the program in two ways and check the exit code and the save. The last test needs no program: it
 * drives the renderer in this process and compares partial repaints with whole ones, frame by
 * frame.
 */
#include <csignal>
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "host/graphics/gl_renderer.h"
#include "host/storage/sqlite_preferences.h"
#include "play/process.h"
#include "support/moving_picture.h"

// Last, since their macros take common words.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

/// The real program in a window on a virtual X display.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // With -displayfd 1 the server picks a free display and prints its number and a newline
        // once it is ready. Waiting for the newline keeps a half-written number, such as the 1 of
        // 12, from being used.
        ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n'); })) << server.Errors();
        const std::string name = ":" + std::to_string(std::stoi(server.Output()));
        display.reset(XOpenDisplay(name.c_str()));
        ASSERT_TRUE(display);
        // The root window must be watched before the program starts, or its MapNotify could pass
        // unseen. XSync makes sure that the server has taken the request.
        XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
        XSync(display.get(), False);

        game.emplace(std::vector<std::string>{"env", "DISPLAY=" + name, "SDL_AUDIODRIVER=dummy", ProgramPath("mosaiq"),
                                              "--data-dir", dataFolder.Path()});
        XEvent shown{};
        ASSERT_TRUE(Eventually([&] { return XCheckTypedEvent(display.get(), MapNotify, &shown); })) << game->Errors();
        window = shown.xmap.window;
        // Being mapped does not mean being painted: a window of one flat colour counts 1 here.
        ASSERT_TRUE(Eventually([this] { return CountColors() > 16; })) << "The window stays blank. " << game->Errors();
    }

    // Samples every third pixel both ways, 180 by 320 points. XGetImage needs the whole area to be
    // on the screen, which the server's 800 by 1200 allows for.
    std::size_t CountColors() const {
        XImage* image = XGetImage(display.get(), window, 0, 0, 540, 960, AllPlanes, ZPixmap);
        std::set<unsigned long> colors;
        for (int y = 0; y < image->height; y += 3) {
            for (int x = 0; x < image->width; x += 3) colors.insert(XGetPixel(image, x, y));
        }
        XDestroyImage(image);
        return colors.size();
    }

    void ExpectCleanEnd() {
        EXPECT_EQ(game->ExitCode(), 0) << game->Errors();
        EXPECT_FALSE(Host::SqlitePreferences(dataFolder.Path()).Load().empty());
    }

    // Members are destroyed from the last to the first: the program goes before the connection and
    // the server, and the data folder outlasts them all.
    TempFolder dataFolder;
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp"}};
    std::unique_ptr<Display, int (*)(Display*)> display{nullptr, XCloseDisplay};
    // Empty until SetUp knows the display's name, which the program gets in its environment.
    std::optional<Process> game;
    Window window = 0;
};

TEST_F(WindowTest, IsDrawnAndClosesOnRequest) {
    // This is the message by which a window manager asks a window to close. None is started on
    // this server, so the test sends it itself.
    XEvent request{.xclient = {.type = ClientMessage,
                               .window = window,
                               .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                               .format = 32}};
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &request);
    // XSendEvent may leave the event in Xlib's buffer, and no later call here would push it out.
    XFlush(display.get());
    ExpectCleanEnd();
}

TEST_F(WindowTest, QuitsCleanlyWhenItIsTerminated) {
    // Left unhandled, SIGTERM would kill the process outright, so an exit code of 0 means that the
    // program caught it and ended by itself.
    game->Signal(SIGTERM);
    ExpectCleanEnd();
}

/// Where the processor draws, the renderer draws only what changed in the window's own picture and copies that to the
/// screen.
TEST(WindowInPart, ShowsWhatAWholeRepaintWouldFrameByFrame) {
    constexpr Engine::Vec2i kSize{40, 36};
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "200x200x24", "-nolisten", "tcp"}};
    ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.Errors();
    const std::string name = ":" + std::to_string(std::stoi(server.Output()));
    const std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(name.c_str()), XCloseDisplay};
    ASSERT_TRUE(display);
    XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
    XSync(display.get(), False);

    const char* const ownDisplay = std::getenv("DISPLAY");
    // Copied, because setenv may invalidate the text that getenv pointed to.
    const std::string before = ownDisplay ? ownDisplay : "";
    // The window is created in this process and finds its display through the environment. The old
    // value returns right after, so that other tests keep theirs.
    setenv("DISPLAY", name.c_str(), 1);
    const auto window = std::make_shared<Host::GlWindow>(Host::GlWindow::Kind::Desktop, kSize);
    ownDisplay ? setenv("DISPLAY", before.c_str(), 1) : unsetenv("DISPLAY");
    ASSERT_TRUE(window->ShowsParts()) << "a virtual display has no graphics card";
    window->Show();
    XEvent mapped{};
    ASSERT_TRUE(Eventually([&] { return XCheckTypedEvent(display.get(), MapNotify, &mapped); }));
    SDL_SysWMinfo drawing;
    // SDL compares this version with its own and refuses the query if it is not filled in.
    SDL_VERSION(&drawing.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &drawing));

    Host::GlRenderer renderer(window);
    const auto screen = [&] {
        std::vector<std::uint8_t> pixels;
        // Until the display has done what the driver asked of it on the window's connection.
        XSync(drawing.info.x11.display, False);
        XImage* image = XGetImage(display.get(), mapped.xmap.window, 0, 0, kSize.x, kSize.y, AllPlanes, ZPixmap);
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                // A pixel of the 24-bit screen holds red, green and blue from high to low:
                // 0x102030 becomes 16, 32, 48, with 255 added as alpha.
                pixels.insert(pixels.end(),
                              {static_cast<std::uint8_t>(pixel >> 16U), static_cast<std::uint8_t>(pixel >> 8U),
                               static_cast<std::uint8_t>(pixel), 255});
            }
        }
        XDestroyImage(image);
        return pixels;
    };
    // The window's pixels may differ a little from those of an off-screen picture, so it is compared with itself.
    std::vector<std::vector<std::uint8_t>> whole;
    PresentMovingPicture(renderer, kSize, false, [&](int, const Engine::DrawList&) { whole.push_back(screen()); });
    std::size_t shown = 0;
    const int partial = PresentMovingPicture(renderer, kSize, true, [&](int frame, const Engine::DrawList&) {
        // A failed assertion leaves just this lambda, which is enough to keep the index below
        // within the recorded frames.
        ASSERT_LT(shown, whole.size());
        EXPECT_EQ(PixelsApart(screen(), whole[shown++], kSize.x), "") << "frame " << frame;
    });
    // Without enough partial frames the comparison would prove nothing, since whole repaints would
    // match as well.
    EXPECT_GE(partial, 7);
}

}  // namespace
}  // namespace Testing
