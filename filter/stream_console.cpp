/*
 * Clears and pauses with nothing but bytes written to and read from the standard streams.
 */
#include "filter/stream_console.h"

#include "platform/files.h"

namespace stream {

void clrscr()
{
    for (int count = 0; count < 24; ++count) {
        write_bytes(standard_output(), "\n");
    }
}

void pause()
{
    write_bytes(standard_output(), "\nPress enter to continue...\n");
    // Flushing first puts the prompt before the user while the read waits.
    if (!flush_file(standard_output())) {
        return; // nobody has seen the prompt
    }
    for (int ch = read_byte(standard_input()); ch != '\n' && ch != end_of_file;
         ch = read_byte(standard_input())) {
        write_format(standard_output(), "%c", ch);
    }
    check_standard_input();
}

} // namespace stream
