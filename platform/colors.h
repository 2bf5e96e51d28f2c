// The sixteen colours of the graphics screen.
#pragma once

enum Color {
    black,
    blue,
    green,
    cyan,
    red,
    magenta,
    brown,
    light_grey,
    dark_grey,
    light_blue,
    light_green,
    light_cyan,
    light_red,
    light_magenta,
    yellow,
    white
};

inline constexpr int color_count = 16;
