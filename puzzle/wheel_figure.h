// The shapes from which the title's wheel and the money wheel are drawn.
#pragma once

#include "platform/graphics.h"

// The middle of the graphics screen, from which both wheels are laid out.
inline constexpr int midx = 319;
inline constexpr int midy = 239;

struct Spot {
    int x;
    int y;
};

struct Spoke {
    Spot from;
    Spot to;
};

inline void drawSpoke(const Spoke& spoke)
{
    line(spoke.from.x, spoke.from.y, spoke.to.x, spoke.to.y);
}

/// Fills the area round the spot, up to the border colour.
inline void fillArea(Spot spot, int color, int border = white)
{
    setfillstyle(Fill::solid, color);
    floodfill(spot.x, spot.y, border);
}
