// Runs the sentence checker once, on a built-in sentence.
#include "filter/hooks.h"
#include "filter/stream_console.h"
#include "platform/files.h"

// Prints both buffers before and after a single call of process, with its result in between. The
// output starts with a known word, so a change to it shows.
int main()
{
    const char* input = "this.is. A.  TEST.   WHOOPEE.";
    char output[output_size] = "QUESTION";
    write_line(standard_output(), output);
    write_line(standard_output(), input);

    const int err = process(output, input);
    write_format(standard_output(), "\n%d\n", err);
    write_line(standard_output(), output);
    write_line(standard_output(), input);
    stream::pause();
}
