/*
 * Draws points, lines and ellipses into one shared block of bytes, using integers only. Line() and
 * Oval() follow their shape with running error terms and hand each point to putPixel(), whose
 * bounds check lets a shape run off the screen. colorScr() fills the block directly.
 */
#include "puzzle/drawing.h"

#include "platform/video.h"

#include <algorithm>
#include <cstdlib>

std::uint8_t* const videoBuffer = frame_buffer();

void putPixel(int x, int y, int color)
{
    if (x >= 0 && x < frame_buffer_width && y >= 0 && y < frame_buffer_height) {
        // Rows lie end to end: x 10 in row 2 is byte 2 * 320 + 10 = 650.
        videoBuffer[y * frame_buffer_width + x] = static_cast<std::uint8_t>(color);
    }
}

void colorScr(int color)
{
    std::fill_n(videoBuffer, frame_buffer_width * frame_buffer_height,
                static_cast<std::uint8_t>(color));
}

void Line(Coordinate x1, Coordinate y1, Coordinate x2, Coordinate y2, int color)
{
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int xInc = x2 >= x1 ? 1 : -1;
    const int yInc = y2 >= y1 ? 1 : -1;
    int x = x1;
    int y = y1;
    int error = 0;

    // The longer axis advances at each step and the error decides when the other follows. For dx 2
    // and dy 4 the steep branch draws at x offsets 0, 1, 1, 2, 2. Equal end points give one pixel.
    if (dx > dy) {
        for (int i = 0; i <= dx; ++i, x += xInc) {
            putPixel(x, y, color);
            error += dy;
            if (error > dx) {
                error -= dx;
                y += yInc;
            }
        }
    } else {
        for (int i = 0; i <= dy; ++i, y += yInc) {
            putPixel(x, y, color);
            error += dx;
            if (error > 0) {
                error -= dy;
                x += xInc;
            }
        }
    }
}

// The midpoint method: first the flat stretch of a quadrant, column by column, then the steep one.
void Oval(Coordinate x0, Coordinate y0, Coordinate a, Coordinate b, int color)
{
    // Two 16-bit factors squared and multiplied by a third need about 45 bits, hence the 64-bit
    // type.
    const std::int64_t aSquared = std::int64_t{a} * a;
    const std::int64_t bSquared = std::int64_t{b} * b;
    const std::int64_t twoAsquared = 2 * aSquared;
    const std::int64_t twoBsquared = 2 * bSquared;
    int x = 0;
    int y = b;
    std::int64_t d = bSquared - aSquared * b + aSquared / 4; // above 0: the midpoint is outside
    std::int64_t dx = 0;
    std::int64_t dy = twoAsquared * b;
    const auto plotQuadrants = [&] {
        putPixel(x0 + x, y0 + y, color);
        putPixel(x0 + x, y0 - y, color);
        putPixel(x0 - x, y0 + y, color);
        putPixel(x0 - x, y0 - y, color);
    };

    // dx stands for 2b²x and dy for 2a²y, both kept up by addition. They meet where the outline
    // has a slope of 1, and there the flat stretch ends.
    while (dx < dy) {
        plotQuadrants();
        if (d > 0) {
            --y;
            dy -= twoAsquared;
            d -= dy;
        }
        ++x;
        dx += twoBsquared;
        d += bSquared + dx;
    }

    // Moves the test point from between two rows to between two columns without computing the
    // ellipse afresh.
    d += (3 * (aSquared - bSquared) / 2 - (dx + dy)) / 2;
    while (y >= 0) {
        plotQuadrants();
        if (d < 0) {
            ++x;
            dx += twoBsquared;
            d += dx;
        }
        --y;
        dy -= twoAsquared;
        d += aSquared - dy;
    }
}
