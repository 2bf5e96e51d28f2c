/*
 * Runs a character table from start to finish and supplies the drawing routines that its setup and
 * process call. The last page stays up until a key is pressed, and then the screen is cleared.
 */
#include "exercises/code_table.h"

#include "platform/console.h"

namespace {

constexpr int rule_row = 2;
constexpr int codes_a_column = 23;

/// The tables have nothing to add after their last page.
void wrapup() {}

} // namespace

void write_codes(int first, int last, int left, int column_width, CodeWriter write)
{
    for (int code = first; code <= last; ++code) {
        const int place = code - first;
        // Place 25 with left 1 and width 16 goes to column 1 + 1 * 16 = 17 and row 3 + 2 = 5.
        gotoxy(left + place / codes_a_column * column_width, rule_row + 1 + place % codes_a_column);
        write(code);
    }
}

void draw_rule(int left, int right)
{
    for (int x = left; x <= right; ++x) {
        print_at(x, rule_row, "%c", horizontal_line);
    }
}

void draw_upright(int column, int last_row, char joint)
{
    for (int y = 1; y <= last_row; ++y) {
        print_at(column, y, "%c", y == rule_row ? joint : vertical_line);
    }
}

void turn_page()
{
    wait_key();
    setup();
}

int main()
{
    setup();
    process();
    wrapup();
    discard_input();
    wait_key();
    clrscr();
}
