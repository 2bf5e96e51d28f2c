// What the three tables of character codes share. code_table.cpp holds their `main`; each supplies
// its own `setup` and `process`.
#pragma once

/// Clears the screen and draws the header and the frame.
void setup();

/// Writes the pages.
void process();

inline constexpr char horizontal_line = '\xC4';
inline constexpr char vertical_line = '\xB3';
inline constexpr char cross = '\xC5';
inline constexpr char left_tee = '\xC3';
inline constexpr char right_tee = '\xB4';

/// Writes one code at the cursor.
using CodeWriter = void (*)(int code);

/// Fills a page with the codes `first` to `last`, 23 to a column, from the top of column `left` on.
void write_codes(int first, int last, int left, int column_width, CodeWriter write);

/// The horizontal line on row 2, between two columns.
void draw_rule(int left, int right);

/// A vertical line from the top down to `last_row`, which meets the rule in the given joint.
void draw_upright(int column, int last_row, char joint);

/// Waits for a key and draws the next page's frame.
void turn_page();
