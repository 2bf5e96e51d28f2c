// Driver version 4, which also lets the module look for a level break before each line.
#include "filter/driver.h"
#include "filter/hooks.h"

int main()
{
    run_driver({.do_print = do_print, .level_break = level_break});
}
