// The 80 x 25 text console, its keyboard and its clock.
//
// Text is code page 437. The console acts on bell, backspace, tab, line feed and carriage return,
// and draws every other code. The cursor wraps at once after column 80, and the screen scrolls.
//
// At the end of input `wait_key` returns at once. Every other read, since its answer matters, ends
// the program with one line on the error stream and status 1.
#pragma once

#include <cstdint>
#include <span>

/// Clears the screen and puts the cursor at the top left.
void clrscr();

/// Moves the cursor; both counted from 1. A position off the screen leaves it where it is.
void gotoxy(int column, int row);

/// Moves the rows below `top`, down to `bottom`, up by one, and leaves `bottom` empty.
void scroll_rows(int top, int bottom);

[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);
[[gnu::format(printf, 3, 4)]] void print_at(int column, int row, const char* format, ...);

/// Writes to the error stream, which is at the cursor unless it has been sent elsewhere.
[[gnu::format(printf, 1, 2)]] void print_error(const char* format, ...);

/// Shows what has been written. Every wait does that anyway; this is for the start of long work.
void show_screen();

/// Keys typed meanwhile stay waiting.
void delay(int milliseconds);

/// One key, not echoed. Enter is 13; an arrow or function key gives 0 and then its scan code.
char getch();

/// One key, echoed.
char getche();

/// Waits for any key, without echo, and takes all of it. An arrow or function key gives 0, and so
/// does the end of input.
char wait_key();

/// Whether a key, or the end of input, is waiting. Under a picture it gives a key the time of one
/// frame to come, which paces an animation that asks between its frames.
bool kbhit();

// Line input. A line is typed at the cursor, with echo and Backspace. The reads below take from
// what is pending of that line, and have a new one typed when it is used up.

/// Takes the rest of the line, and keeps as much of it as fits.
void read_line(std::span<char> text);

/// Takes the next character as it was typed; Enter is a line feed.
char read_char();

/// Skips blanks and line ends and takes a number. If the text there is no number, or one that does
/// not fit, it stays pending, the variable keeps its value and the result is false.
bool read_number(std::int16_t& value);

/// Drops the rest of the typed line, never the keys that are still waiting.
void discard_input();
