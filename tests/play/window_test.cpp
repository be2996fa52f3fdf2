#include <csignal>
#include <set>

#include <gmock/gmock.h>

#include "host/storage/sqlite_preferences.h"
#include "play/process.h"

// Last, since their macros take common words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Testing {
namespace {

/// The real program in a window on a virtual X display.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return server.Output().ends_with('\n'); })) << server.Errors();
        const std::string name = ":" + std::to_string(std::stoi(server.Output()));
        display.reset(XOpenDisplay(name.c_str()));
        ASSERT_TRUE(display);
        XSelectInput(display.get(), DefaultRootWindow(display.get()), SubstructureNotifyMask);
        XSync(display.get(), False);

        game.emplace(std::vector<std::string>{"env", "DISPLAY=" + name, "SDL_AUDIODRIVER=dummy", ProgramPath("mosaiq"),
                                              "--data-dir", dataFolder.Path()});
        XEvent shown{};
        ASSERT_TRUE(Eventually([&] { return XCheckTypedEvent(display.get(), MapNotify, &shown); })) << game->Errors();
        window = shown.xmap.window;
        ASSERT_TRUE(Eventually([this] { return CountColors() > 16; })) << "The window stays blank. " << game->Errors();
    }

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

    TempFolder dataFolder;
    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x1200x24", "-nolisten", "tcp"}};
    std::unique_ptr<Display, int (*)(Display*)> display{nullptr, XCloseDisplay};
    std::optional<Process> game;
    Window window = 0;
};

TEST_F(WindowTest, IsDrawnAndClosesOnRequest) {
    XEvent request{.xclient = {.type = ClientMessage,
                               .window = window,
                               .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                               .format = 32}};
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &request);
    XFlush(display.get());
    ExpectCleanEnd();
}

TEST_F(WindowTest, QuitsCleanlyWhenItIsTerminated) {
    game->Signal(SIGTERM);
    ExpectCleanEnd();
}

}  // namespace
}  // namespace Testing
