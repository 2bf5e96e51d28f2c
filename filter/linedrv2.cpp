// Driver version 2, which prints nothing itself.
#include "filter/driver.h"

int main()
{
    run_driver({});
}
