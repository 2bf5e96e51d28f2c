// The codes 0 to 229 and 253 to 255 with their glyphs, boxed, on two pages.
#include "exercises/code_table.h"
#include "platform/console.h"

namespace {

constexpr int cell_width = 10;

void write_code(int code)
{
    if (code != '\a') {
        print(" %d  %c", code, code);
    }
}

} // namespace

void setup()
{
    clrscr();
    print(" Dec Sym   Dec Sym   Dec Sym   Dec Sym   Dec Sym   Dec Sym   Dec Sym   Dec Sym");
    draw_rule(1, 80);
    draw_upright(1, 25, left_tee);
    for (int x = 10; x <= 70; x += cell_width) {
        draw_upright(x, 25, cross);
    }
    draw_upright(80, 24, right_tee); // a character in the last cell would scroll the screen
}

void process()
{
    write_codes(0, 183, 2, cell_width, write_code);
    turn_page();
    write_codes(184, 229, 11, cell_width, write_code);
    write_codes(253, 255, 31, cell_width, write_code);
}
