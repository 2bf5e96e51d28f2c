// Drawing on the 640 x 480 screen of 16 colours. The origin is the top left; what falls off the
// screen, or is drawn while graphics are closed, is skipped. `closegraph` is in video.h.
#pragma once

#include "platform/colors.h"

/// The driver that picks the best place to show the picture: a window, or else the terminal.
inline constexpr int detect_driver = 0;

enum class Font { standard = 0, triplex = 1, sans_serif = 3 };
enum class Direction { horizontal = 0 };
enum class Fill { solid = 1 };

/// The graphics driver directory, which holds the fonts.
const char* graphics_directory();

/// Opens a black screen with every setting at its default. On failure the text screen stays, and
/// `graphresult` is not 0.
void initgraph(int driver, const char* directory);

/// The outcome of the last `initgraph`, and its description.
int graphresult();
const char* grapherrormsg(int errorcode);

/// The largest coordinates, whether graphics are open or not.
int getmaxx();
int getmaxy();

/// Whatever has colour 0, now or later, shows in this colour.
void setbkcolor(int color);

/// The colour of lines and texts.
void setcolor(int color);
void setfillstyle(Fill pattern, int color);

/// Sizes run from 1 to 5; the standard font has just one.
void settextstyle(Font font, Direction direction, int size);

void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);

/// The arc between two angles: degrees from 0 to 360, counter-clockwise from three o'clock.
void ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius);

/// Fills all that the point reaches, across and down, without meeting the border colour.
void floodfill(int x, int y, int border);

/// Draws a text with its top left corner at the point.
void outtextxy(int x, int y, const char* text);
