// The real game in a real window, on a virtual X server.
#include "tests/support/sandbox.h"

#include <X11/Xutil.h>
#include <utility>

namespace {

constexpr unsigned long green_pixel = 0x00AA00;
constexpr unsigned long blue_pixel = 0x0000AA;
constexpr unsigned long grey_pixel = 0xAAAAAA;
constexpr unsigned long white_pixel = 0xFFFFFF;

// Gives each test an X server and a running game of its own. The fixture is a second client of
// that server: it sends keys with xdotool and reads pixels back through `server_`.
class GameWindow : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        // Xvfb picks a free display and writes its number to descriptor 3, here a file. The
        // newline comes last, so once it is there the number is complete.
        shell(
            "Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>display &>/dev/null & echo $! >server");
        ASSERT_TRUE(eventually([] { return read_file("display").ends_with('\n'); }));
        setenv("DISPLAY", (':' + std::to_string(std::stoi(read_file("display")))).c_str(), 1);
        server_ = XOpenDisplay(nullptr);
        ASSERT_NE(server_, nullptr);

        // The desktop's libraries keep their memory; the terminal tests look for the game's leaks.
        shell("(ASAN_OPTIONS+=:detect_leaks=0 timeout 120 spinword; echo status $?) &>output &");
        window_ = std::stoul(shell("xdotool search --sync --onlyvisible --name spinword").out);
        // No window manager runs here to give the window the focus, and keys go where the focus
        // is.
        xdotool("windowfocus --sync " + std::to_string(window_));
    }

    void TearDown() override
    {
        stop_server();
        Sandbox::TearDown();
    }

    // Closes this connection before the server dies, because Xlib by default ends the whole
    // process when a connection breaks. A null `server_` marks it closed, so TearDown can call
    // this again after a test has.
    void stop_server()
    {
        if (server_) {
            XCloseDisplay(std::exchange(server_, nullptr));
        }
        shell("kill $(cat server); rm server");
    }

    static void xdotool(const std::string& command) { shell("xdotool " + command); }

    void resize(unsigned width, unsigned height) const
    {
        // The window moves to the corner so that all of it fits on the screen, which XGetImage
        // requires of the pixels it reads.
        XMoveResizeWindow(server_, window_, 0, 0, width, height);
    }

    bool shows(int x, int y, unsigned long color) const
    {
        // Drawing lags behind keys and resizing, so the pixel is read again until it matches or
        // the wait runs out.
        return eventually([&] {
            XImage* image = XGetImage(server_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
            return pixel == color;
        });
    }

    /// Whether every pixel of the text, in the window's font, comes to show there.
    bool shows_text(platform::Position position, const std::string& text, unsigned long color) const
    {
        const auto font =
            platform::BitmapFont::load(BUILD_DIR "/share/diskette/graphics/default.psf");
        // Columns and rows count from 1, in cells of 8 by 19 pixels: {25, 4} starts at x 192, y
        // 60.
        const platform::Figure ink =
            font.value().figure({(position.column - 1) * 8, (position.row - 1) * 19 + 3}, text);
        // Only inked pixels are compared. Text without ink is refused, since all_of would hold for
        // an empty figure.
        return !ink.empty() && std::ranges::all_of(ink, [&](platform::Point point) {
            return shows(point.x, point.y, color);
        });
    }

    /// As a window manager does.
    void close_window() const
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = XInternAtom(server_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(server_, "WM_DELETE_WINDOW", False));
        // This is asked for before the message goes out, so that `took_its_window_down` misses no
        // notice that follows it.
        XSelectInput(server_, DefaultRootWindow(server_), SubstructureNotifyMask);
        XSendEvent(server_, window_, False, NoEventMask, &event);
        XFlush(server_);
    }

    /// A program that takes its window down says so, by a notice that it sends itself.
    bool took_its_window_down() const
    {
        XSync(server_, False);
        for (XEvent event; XCheckTypedEvent(server_, UnmapNotify, &event) != 0;) {
            // The server's own notice, as when a window is destroyed, has 0 here; one sent by a
            // client does not.
            if (event.xunmap.send_event != 0) {
                return true;
            }
        }
        return false;
    }

    static std::string output()
    {
        // The shell writes the status after the game has ended, so this also waits for the end.
        eventually([] { return read_file("output").find("status") != std::string::npos; });
        return read_file("output");
    }

private:
    Display* server_ = nullptr;
    Window window_ = 0;
};

TEST_F(GameWindow, IsTheOneScreenAndKeyboardFromTitleToEnd)
{
    EXPECT_TRUE(shows(60, 200, blue_pixel));
    xdotool("key 1");
    EXPECT_TRUE(shows(60, 200, 0));
    xdotool("key 1 A n n Return 1 5");
    EXPECT_TRUE(shows(5, 5, green_pixel));
    xdotool("key x 4 y x");
    // Equality also shows that the game itself wrote nothing to its output.
    EXPECT_EQ(output(), "status 0\n");
}

TEST_F(GameWindow, ShowsATextScreenWithABlockForItsCursor)
{
    EXPECT_TRUE(shows(60, 200, blue_pixel));
    xdotool("key x");
    EXPECT_TRUE(shows_text({25, 4}, "ZARVOLO", grey_pixel));
    EXPECT_TRUE(shows_text({9, 20}, "Enter in a number.", grey_pixel));
    // A filled block covers the ink of both characters in the one cell.
    EXPECT_TRUE(shows_text({28, 20}, "_", white_pixel));
    EXPECT_TRUE(shows_text({28, 20}, "M", white_pixel));
}

TEST_F(GameWindow, ALostServerEndsTheGame)
{
    EXPECT_TRUE(shows(60, 200, blue_pixel));
    xdotool("key 3");
    EXPECT_TRUE(shows(60, 200, 0));
    stop_server();
    EXPECT_THAT(output(), EndsWith("status 1\n"));
}

TEST_F(GameWindow, KeepsItsProportionsAndEndsTheGameWhenClosed)
{
    EXPECT_TRUE(shows(60, 200, blue_pixel));
    resize(920, 240); // half the size, with 300 spare on either side
    // The picture is 320 wide and centred: (60, 200) halves to (30, 100), then moves right by 300.
    EXPECT_TRUE(shows(300 + 30, 100, blue_pixel));
    EXPECT_TRUE(shows(300 + 60, 100, green_pixel));
    EXPECT_TRUE(shows(60, 100, 0));
    close_window();
    EXPECT_EQ(output(), "status 0\n");
    // This comes after the status, when the game has ended and can send no more notices.
    EXPECT_FALSE(took_its_window_down()); // which would fail only now and then
}

TEST_F(Sandbox, AnInvisibleDriverIsNoWindow)
{
    for (const std::string driver : {"offscreen", "dummy"}) {
        const Result result = shell("SDL_VIDEODRIVER=" + driver + " spinword");
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.out, StartsWith("Graphics error: "));
        EXPECT_EQ(result.err, "");
    }
}

} // namespace
