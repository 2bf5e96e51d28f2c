// Runs the check of decimal numbers once, on a built-in string.
#include "filter/stream_console.h"
#include "platform/files.h"
#include "validate/validation.h"

int main()
{
    const char* s = "-10.0";
    const int max = 5; // digits before the point
    const int dec = 5; // and after it
    const int err = valsdec(s, max, dec);

    stream::clrscr();
    write_format(standard_output(), "\nerr = %d, s = %s", err, s);
    stream::pause();
}
