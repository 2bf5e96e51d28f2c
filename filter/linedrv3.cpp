// Driver version 3, which has the module print each hook's text.
#include "filter/driver.h"
#include "filter/hooks.h"

int main()
{
    run_driver({.do_print = do_print});
}
