// Drawing straight into the frame buffer of the 320 x 200, 256-colour mode. A colour's low byte is
// stored, and a point off the screen is skipped. The alpha edition carries them, unused.
#pragma once

#include <cstdint>

extern std::uint8_t* const videoBuffer;

using Coordinate = std::int16_t;

void putPixel(int x, int y, int color);
void colorScr(int color);

/// A line that is wider than high, and not level, ends one row short of its end point.
void Line(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, int color);

/// The outline of an ellipse with the semi-axes `a`, across, and `b`, down.
void Oval(Coordinate x0, Coordinate y0, Coordinate a, Coordinate b, int color);
