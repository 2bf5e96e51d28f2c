// The title screen: a letter board over a wheel whose colours go round.
#include "platform/console.h"
#include "puzzle/spinword.h"
#include "puzzle/video_mode.h"
#include "puzzle/wheel_figure.h"

namespace {

// A vertical pair above and below the hub, then four pairs mirrored about `midx`. The ten spokes
// part the ring into the ten areas that `cycleColors` fills.
constexpr Spoke spokes[] = {
    {{midx, 260}, {midx, 338}},           {{midx, 380}, {midx, 458}},
    {{midx + 62, 280}, {midx + 11, 343}}, {{midx - 62, 280}, {midx - 11, 343}},
    {{midx + 11, 375}, {midx + 62, 438}}, {{midx - 11, 375}, {midx - 62, 438}},
    {{midx + 95, 330}, {midx + 20, 352}}, {{midx - 95, 330}, {midx - 20, 352}},
    {{midx + 20, 365}, {midx + 95, 390}}, {{midx - 20, 365}, {midx - 95, 390}},
};

struct Tile {
    int x;
    const char* letter;
};

// Each x lies inside one frame of the second row of `drawTiles`. The frames start at 165 and then
// every 45, so "Z" at 177 is in the first and "A" at 219 is in the second, which begins at 210.
constexpr Tile title[] = {{177, "Z"}, {219, "A"}, {266, "R"}, {311, "V"},
                          {357, "O"}, {401, "L"}, {445, "O"}};

struct Segment {
    Spot spot;
    int color;
};

void drawBoardAndWheel()
{
    const int right = getmaxx() - 100;
    const int foot = getmaxy() - 120;
    rectangle(10, 50, getmaxx() - 10, getmaxy() - 10);
    line(100, 100, 100, foot);
    line(100, 100, right, 100);
    line(right, 100, right, foot);
    // The arch stands in the gap of the foot line. Its left end is at 319 - 130 = 189, next to the
    // line's end at 188. The outline has to be closed, or the green of the board would run out
    // into the frame.
    ellipse(midx, foot, 0, 180, 130, 110);
    line(100, foot, 188, foot);
    line(right, foot, getmaxx() - 189, foot);

    ellipse(midx, foot, 0, 360, 100, 100);
    ellipse(midx, foot, 0, 360, 20, 20);
    for (const Spoke& spoke : spokes) {
        drawSpoke(spoke);
    }
}

void drawTiles()
{
    for (int k = 0; k < 8; ++k) {
        rectangle(145 + 45 * k, 115, 185 + 45 * k, 160);
    }
    // This row has one tile fewer and starts 20 further right. It takes the title, while the row
    // above stays empty.
    for (int k = 0; k < 7; ++k) {
        rectangle(165 + 45 * k, 175, 205 + 45 * k, 220);
    }
    settextstyle(Font::sans_serif, Direction::horizontal, 5);
    for (const Tile& tile : title) {
        outtextxy(tile.x, 170, tile.letter);
    }
}

void drawCaptions()
{
    settextstyle(Font::triplex, Direction::horizontal, 3);
    outtextxy(midy + 5, 4, "FOR MS-DOS");
    settextstyle(Font::standard, Direction::horizontal, 1);
    outtextxy(midy + 38, 233, "VERSION 2.0");
    setcolor(black);
    outtextxy(20, getmaxy() - 40, "Press Any Key to continue.");
}

/// The cycle leaves out the colours from 5 to 8, and 14.
int allowedColor(int color)
{
    // Called before each fill, on a colour that was just raised by one. After 4 comes magenta, 5,
    // which turns into 9; after 13 comes yellow, 14, which turns into 2. The cycle is thus 2, 3,
    // 4, 9, 10, 11, 12, 13 and round again.
    if (color == yellow) {
        return green;
    }
    return color == magenta ? light_blue : color;
}

void cycleColors()
{
    Segment segments[] = {
        {{midx + 5, 300}, 10},  {{midx + 40, 330}, 11}, {{midx + 40, 370}, 12},
        {{midx + 40, 410}, 13}, {{midx + 10, 430}, 14}, {{midx - 5, 300}, 5},
        {{midx - 40, 330}, 4},  {{midx - 40, 370}, 3},  {{midx - 40, 410}, 2},
        {{midx - 10, 430}, 9},
    };
    // Looks for a key without taking it, which is why it remains for the menu. It is tested once
    // per full turn over the ten areas.
    while (!kbhit()) {
        for (Segment& segment : segments) {
            segment.color = allowedColor(segment.color);
            fillArea(segment.spot, segment.color);
            // What is stored is the next colour, not the one on screen, and it may be one that is
            // left out until `allowedColor` has seen it.
            ++segment.color;
        }
    }
}

} // namespace

void titleScreen()
{
    startGraphics();
    // The outlines must be white, because `fillArea` stops at white unless told otherwise.
    setcolor(white);
    drawBoardAndWheel();
    drawTiles();
    // Filled after the tiles are drawn, so the green flows round their white frames and leaves the
    // insides as they are.
    fillArea({120, 200}, green); // the board
    fillArea({60, 200}, blue);   // the frame
    fillArea({midx, 350}, blue); // the hub
    // Written after the fills, since white lettering would stand in their way. The last line is
    // black to show against the blue frame.
    drawCaptions();

    cycleColors();
    closegraph();
    setMode(text_mode);
}
