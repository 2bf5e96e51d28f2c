// The start of graphics, for the title and for each spin.
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program.h"
#include "puzzle/spinword.h"

void startGraphics()
{
    clrscr();
    initgraph(detect_driver, graphics_directory());
    if (const int errorcode = graphresult(); errorcode != 0) {
        mark_failure(); // also if the window is closed instead of the key
        print("Graphics error: %s \n", grapherrormsg(errorcode));
        print("Press Anykey to halt: ");
        wait_key();
        end_program(1);
    }
}
