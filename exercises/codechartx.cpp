// All 256 codes, decimal and hexadecimal, with their glyphs, boxed, on three pages.
#include "exercises/code_table.h"
#include "platform/console.h"

namespace {

// Spreads the codes over three framed pages, with a key press between them. Two writers keep the
// columns aligned, one spacing for the short low codes and one for the longer high ones.
constexpr int cell_width = 14;

void write_low_code(int code)
{
    // Sent to the screen, these two would sound the bell or move the cursor instead of showing a
    // glyph, so a word stands in.
    if (code == '\a') {
        print(" %d   %x  Beep", code, code);
    } else if (code == '\t') {
        print(" %d   %x   TAB ", code, code);
    } else {
        print(" %d   %x   %c", code, code, code);
    }
}

void write_high_code(int code)
{
    print(" %d  %x  %c", code, code, code);
}

} // namespace

void setup()
{
    clrscr();
    print("     Dec Hex Sym   Dec Hex Sym   Dec Hex Sym   Dec Hex Sym   Dec Hex Sym");
    draw_rule(4, 74);
    draw_upright(4, 25, left_tee);
    for (int x = 18; x <= 60; x += cell_width) {
        draw_upright(x, 25, cross);
    }
    draw_upright(74, 25, right_tee);
}

void process()
{
    // Five columns of 23 rows hold 115 codes, so 0 to 114 exactly fill the page.
    write_codes(0, 114, 5, cell_width, write_low_code);
    turn_page();
    write_codes(115, 229, 5, cell_width, write_high_code);
    turn_page();
    write_codes(230, 255, 5, cell_width, write_high_code);
}
