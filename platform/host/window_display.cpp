// The display in a desktop window, for pictures and text screens alike.
#include "platform/model/code_page.h"
#include "platform/program.h"
#include "platform/seam.h"

#include <SDL.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int row_height = picture_height / screen_rows;
constexpr std::string_view full_block = "\xDB";

constexpr std::pair<SDL_Keycode, char> control_keys[] = {
    {SDLK_RETURN, key::enter}, {SDLK_KP_ENTER, key::enter}, {SDLK_BACKSPACE, key::backspace},
    {SDLK_TAB, key::tab},      {SDLK_ESCAPE, key::escape},
};

constexpr std::pair<SDL_Keycode, char> extended_keys[] = {
    {SDLK_UP, scan_code::up},          {SDLK_DOWN, scan_code::down},
    {SDLK_LEFT, scan_code::left},      {SDLK_RIGHT, scan_code::right},
    {SDLK_HOME, scan_code::home},      {SDLK_END, scan_code::end},
    {SDLK_INSERT, scan_code::insert},  {SDLK_DELETE, scan_code::del},
    {SDLK_PAGEUP, scan_code::page_up}, {SDLK_PAGEDOWN, scan_code::page_down},
};

/// The codes of a key that types no character; none for the others, which come as text.
std::string codes_of(SDL_Keycode pressed)
{
    for (const auto& [keycode, code] : control_keys) {
        if (keycode == pressed) {
            return {code};
        }
    }
    for (const auto& [keycode, code] : extended_keys) {
        if (keycode == pressed) {
            return {key::extended, code};
        }
    }
    if (pressed >= SDLK_F1 && pressed <= SDLK_F12) {
        return {key::extended, scan_code::function(pressed - SDLK_F1 + 1)};
    }
    // The character of such a key comes by SDL_TEXTINPUT; a code from here too would type it
    // twice.
    return {};
}

Picture picture_of(const Screen& screen, const BitmapFont& font)
{
    // Positions count from 1 and points from 0, so column 3 starts at twice the font's width. Text
    // sits 3 lines below the top of its row.
    const auto corner = [](Position position) {
        return Point{(position.column - 1) * BitmapFont::width,
                     (position.row - 1) * row_height + 3};
    };
    Picture picture;
    int row = 1;
    for (const std::string& text : screen.text()) {
        picture.plot(font.figure(corner({1, row++}), text), light_grey);
    }
    // The cursor is a full block, code 0xDB, plotted last so that it covers the character under
    // it.
    picture.plot(font.figure(corner(screen.cursor()), full_block), white);
    return picture;
}

// The window is left to go with the process. Destroying it would race with the message by which SDL
// wakes itself, and could wait for ever on a server that has gone.
class WindowDisplay final : public Display {
public:
    WindowDisplay(SDL_Window* window, const BitmapFont& font) : window_(window), font_(font) {}

    void show_text(const Screen& screen) override { show_picture(picture_of(screen, font_)); }

    void show_picture(const Picture& picture) override
    {
        // The pixels are kept, so that present() can draw them again after a resize or an
        // uncovering without asking for the picture.
        auto pixel = pixels_.begin();
        for (int y = 0; y < picture_height; ++y) {
            for (int x = 0; x < picture_width; ++x) {
                *pixel++ = palette[picture.shown_at({x, y})];
            }
        }
        present();
    }

    KeyboardState read_keys(KeyQueue& keys, Patience patience) override
    {
        if (patience) {
            handle_events_for(*patience, /*until_key=*/true);
        } else if (SDL_Event event; typed_.empty() && SDL_WaitEvent(&event) != 0) {
            // With no limit this handles one event at most and may bring no key; the caller has to
            // ask again. Keys left over from pass_time are handed over without waiting.
            handle(event);
        }
        keys.insert(keys.end(), typed_.begin(), typed_.end());
        typed_.clear();
        return KeyboardState::open;
    }

    void pass_time(Duration duration) override { handle_events_for(duration, /*until_key=*/false); }

private:
    /// As large as fits, centred and in proportion. The blit takes the nearest pixel.
    void present()
    {
        // Asked for each time, because a resize makes the earlier surface invalid.
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target) {
            return;
        }
        // The width is bounded by the window's own and by its height in proportion. For a picture
        // twice as wide as high, a window of 1000 by 400 gives 800 by 400, with 100 free on either
        // side.
        const int width = std::min(target->w, target->h * picture_width / picture_height);
        const int height = width * picture_height / picture_width;
        SDL_Rect place = {(target->w - width) / 2, (target->h - height) / 2, width, height};

        // The surface only borrows the memory of pixels_, so freeing it below leaves them in
        // place. A line takes 4 bytes a pixel.
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), picture_width, picture_height, 32,
                                               picture_width * 4, SDL_PIXELFORMAT_RGB888);
        SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
        SDL_BlitScaled(source, nullptr, target, &place);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(window_);
    }

    void handle_events_for(Duration duration, bool until_key)
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + duration;
        while (!until_key || typed_.empty()) {
            // Rounded up, or the last part of a millisecond would become a string of waits of
            // zero.
            const auto left = std::chrono::ceil<Duration>(deadline - Clock::now()).count();
            SDL_Event event;
            // Once the deadline has passed the wait is 0, so events already queued are still
            // handled before the return.
            if (SDL_WaitEventTimeout(&event, std::max(static_cast<int>(left), 0)) != 0) {
                handle(event);
            } else if (Clock::now() >= deadline) {
                return;
            }
        }
    }

    void handle(const SDL_Event& event)
    {
        if (event.type == SDL_QUIT) {
            end_program(0);
        } else if (event.type == SDL_TEXTINPUT) {
            // Characters come as UTF-8 and join the key codes in order of arrival; what the code
            // page lacks becomes '?'.
            typed_ += from_utf8(event.text.text);
        } else if (event.type == SDL_KEYDOWN) {
            typed_ += codes_of(event.key.keysym.sym);
        } else if (event.type == SDL_WINDOWEVENT &&
                   (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            present();
        }
    }

    SDL_Window* window_;
    BitmapFont font_;
    std::vector<std::uint32_t> pixels_ =
        std::vector<std::uint32_t>(std::size_t{picture_width} * picture_height);
    std::string typed_;
};

/// Sends the error stream nowhere while it lives: looking for a desktop makes libraries complain.
class ErrorStreamMuted {
public:
    ErrorStreamMuted()
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ErrorStreamMuted(const ErrorStreamMuted&) = delete;
    ErrorStreamMuted& operator=(const ErrorStreamMuted&) = delete;

    ~ErrorStreamMuted()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::clearerr(stderr);
    }

private:
    // This initialiser runs before the constructor's body, so it keeps the real stream before dup2
    // replaces it.
    int saved_ = dup(STDERR_FILENO);
};

/// The largest whole multiple of the picture that leaves some room on the desktop.
int first_zoom()
{
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Were the picture 320 by 200, a desktop of 1920 by 1040 would allow 6 across but only 976 /
    // 200 = 4 down, so 4. If the bounds cannot be had, desktop stays zero and the result is 1.
    return std::max(std::min(desktop.w / picture_width, (desktop.h - 64) / picture_height), 1);
}

SDL_Window* create_window()
{
    // The driver hint must come before SDL_Init, which chooses by it: x11 is tried first, then
    // wayland.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return nullptr;
    }

    // The environment can still choose a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11") {
        // Must be set before the window's surface is first asked for; the pixels then go to the
        // server without a renderer in between.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    } else if (driver != "wayland") {
        return nullptr;
    }
    const int zoom = first_zoom();
    SDL_Window* window = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, picture_width * zoom,
                                          picture_height * zoom, SDL_WINDOW_RESIZABLE);
    // The surface is tried here, while the caller can still be told that no window works; later
    // present() would merely draw nothing.
    return window && SDL_GetWindowSurface(window) ? window : nullptr;
}

} // namespace

std::unique_ptr<Display> open_window(const BitmapFont& font)
{
    const ErrorStreamMuted muted;
    SDL_Window* window = create_window();
    if (!window) {
        // Also takes down a window that was made but got no surface.
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<WindowDisplay>(window, font);
}

} // namespace platform
