// The real game in a real window, on a virtual X server.
#include "tests/support/sandbox.h"

#include <X11/Xutil.h>

namespace {

constexpr unsigned long green_pixel = 0x00AA00;
constexpr unsigned long blue_pixel = 0x0000AA;

class GameWindow : public Sandbox {
protected:
    void SetUp() override
    {
        Sandbox::SetUp();
        shell(
            "Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>display &>/dev/null & echo $! >server");
        ASSERT_TRUE(eventually([] { return read_file("display").ends_with('\n'); }));
        setenv("DISPLAY", (':' + std::to_string(std::stoi(read_file("display")))).c_str(), 1);
        server_ = XOpenDisplay(nullptr);
        ASSERT_NE(server_, nullptr);

        // The desktop's libraries keep their memory; the terminal tests look for the game's leaks.
        shell("(ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 spinword; echo status $?) &>output &");
        window_ = std::stoul(shell("xdotool search --sync --onlyvisible --name spinword").out);
        xdotool("windowfocus --sync " + std::to_string(window_));
    }

    void TearDown() override
    {
        if (server_) {
            XCloseDisplay(server_);
        }
        shell("kill $(cat server)");
        Sandbox::TearDown();
    }

    static void xdotool(const std::string& command) { shell("xdotool " + command); }

    void resize(unsigned width, unsigned height) const
    {
        XMoveResizeWindow(server_, window_, 0, 0, width, height);
    }

    bool shows(int x, int y, unsigned long color) const
    {
        return eventually([&] {
            XImage* image = XGetImage(server_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
            const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
            XDestroyImage(image);
            return pixel == color;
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
        XSendEvent(server_, window_, False, NoEventMask, &event);
        XFlush(server_);
    }

    static std::string output()
    {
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
    EXPECT_EQ(output(), "status 0\n");
}

TEST_F(GameWindow, KeepsItsProportionsAndEndsTheGameWhenClosed)
{
    EXPECT_TRUE(shows(60, 200, blue_pixel));
    resize(920, 240); // half the size, with 300 spare on either side
    EXPECT_TRUE(shows(300 + 30, 100, blue_pixel));
    EXPECT_TRUE(shows(300 + 60, 100, green_pixel));
    EXPECT_TRUE(shows(60, 100, 0));
    close_window();
    EXPECT_EQ(output(), "status 0\n");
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
