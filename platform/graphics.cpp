/*
 * Carries out drawing calls on the picture that the console holds. `initgraph` loads the fonts,
 * finds a screen and only then puts a new picture in place. The drawing functions build a figure
 * from their arguments and the current settings and plot it there, and do nothing without a
 * picture. Fonts, settings and the last result are shared by the whole file.
 */
#include "platform/graphics.h"

#include "platform/host/paths.h"
#include "platform/model/console_model.h"

#include <utility>

using platform::console;

namespace {

// `graphresult` returns these as numbers, so `success` has to stay 0.
enum Result { success, no_screen, bad_font };

struct Fonts {
    platform::BitmapFont standard;
    platform::StrokedFont triplex;
    platform::StrokedFont sans_serif;
};

struct Settings {
    Color color = white;
    Color fill_color = white;
    Font font = Font::standard;
    int text_size = 1;
};

Result result = success;
bool window_sought = false;
// Present whenever `initgraph` has put up a picture; `text_figure` relies on that and does not
// check.
std::optional<Fonts> fonts;
Settings settings;

Color color_of(int number)
{
    // Keeps the low bits, so every number gives a valid colour: of 16 colours, 17 becomes 1 and -1
    // becomes 15. This needs a count that is a power of two.
    return static_cast<Color>(number & (color_count - 1));
}

std::optional<Fonts> load_fonts(const std::string& directory)
{
    auto standard = platform::BitmapFont::load(directory + "/default.psf");
    auto triplex = platform::StrokedFont::load(directory + "/triplex.jhf");
    auto sans_serif = platform::StrokedFont::load(directory + "/sans-serif.jhf");
    // One missing font fails the whole load, so later code can use any of the three unchecked.
    if (!standard || !triplex || !sans_serif) {
        return std::nullopt;
    }
    return Fonts{*standard, std::move(*triplex), std::move(*sans_serif)};
}

/// The first start decides: a window then stays the program's one screen and keyboard.
bool find_screen()
{
    // The flag is set even if no window opens, so a later `initgraph` does not try again and the
    // display already in place is asked instead.
    if (!std::exchange(window_sought, true)) {
        if (auto window = platform::open_window(fonts->standard)) {
            console().replace_display(std::move(window));
        }
    }
    return console().display().can_show_pictures();
}

void plot(const platform::Figure& figure)
{
    if (auto& picture = console().picture()) {
        picture->plot(figure, settings.color);
    }
}

platform::Figure text_figure(platform::Point corner, std::string_view text)
{
    // The standard font ignores the text size.
    if (settings.font == Font::standard) {
        return fonts->standard.figure(corner, text);
    }
    const auto& font = settings.font == Font::triplex ? fonts->triplex : fonts->sans_serif;
    return font.figure(corner, text, settings.text_size);
}

} // namespace

const char* graphics_directory()
{
    // Being static, the string keeps the returned pointer valid, and the path is worked out just
    // once.
    static const std::string directory = platform::graphics_path();
    return directory.c_str();
}

void initgraph(int driver, const char* directory)
{
    // The old picture goes first, so a failure below leaves none to draw on.
    console().picture().reset();
    fonts = load_fonts(directory);
    if (!fonts) {
        // Fonts are checked before `find_screen`, which passes the standard one to the window. Any
        // driver but `detect_driver` fails without a window being sought.
        result = bad_font;
    } else if (driver != detect_driver || !find_screen()) {
        result = no_screen;
    } else {
        result = success;
        // Colours and fonts chosen before a successful start are lost here.
        settings = {};
        console().picture().emplace();
    }
}

int graphresult()
{
    return result;
}

const char* grapherrormsg(int errorcode)
{
    switch (errorcode) {
    case success:
        return "No error";
    case no_screen:
        return "There is neither a desktop nor a terminal to draw on";
    default:
        return "A font in the graphics driver directory is missing or damaged";
    }
}

int getmaxx()
{
    return platform::picture_width - 1;
}

int getmaxy()
{
    return platform::picture_height - 1;
}

void setbkcolor(int color)
{
    // Held by the picture and not in `settings`, so without a picture the call has no effect.
    if (auto& picture = console().picture()) {
        picture->set_background(color_of(color));
    }
}

void setcolor(int color)
{
    settings.color = color_of(color);
}

void setfillstyle(Fill /*pattern*/, int color)
{
    settings.fill_color = color_of(color);
}

void settextstyle(Font font, Direction /*direction*/, int size)
{
    settings.font = font;
    settings.text_size = size;
}

void line(int x1, int y1, int x2, int y2)
{
    plot(platform::line_figure({x1, y1}, {x2, y2}));
}

void rectangle(int left, int top, int right, int bottom)
{
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(right, bottom, left, bottom);
    line(left, bottom, left, top);
}

void ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius)
{
    plot(platform::arc_figure({x, y}, x_radius, y_radius, start_angle, end_angle));
}

void floodfill(int x, int y, int border)
{
    if (auto& picture = console().picture()) {
        picture->fill({x, y}, settings.fill_color, color_of(border));
    }
}

void outtextxy(int x, int y, const char* text)
{
    // The check must precede `text_figure`, which uses the fonts, and these may not be loaded
    // while there is no picture.
    if (auto& picture = console().picture()) {
        picture->write(text, text_figure({x, y}, text), settings.color);
    }
}
