// How the two plain listings print: nothing but the heading opens a page.
#include "filter/pagination.h"

void do_print(const char* text)
{
    turn_full_page();
    print_on_page(text);
}
