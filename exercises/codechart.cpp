// The codes 32 to 146 with their glyphs, on one page.
#include "exercises/code_table.h"
#include "platform/console.h"

namespace {

void write_code(int code)
{
    print("   %d     %c", code, code);
}

} // namespace

void setup()
{
    clrscr();
    print("Decimal Symbol  Decimal Symbol  Decimal Symbol  Decimal Symbol  Decimal Symbol");
    draw_rule(1, 80);
}

void process()
{
    write_codes(32, 146, 1, 16, write_code);
}
