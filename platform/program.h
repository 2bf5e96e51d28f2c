// The end of a program. Whether `main` returns or calls `end_program`, the way out is the same:
// the display is given back, the files are closed, and standard output is checked. If any of it
// was lost, the error stream says so and the status is not 0.
#pragma once

[[noreturn]] void end_program(int status);

/// Lets the program go on, but makes it end with status 1 where it would have ended with 0.
void mark_failure();

/// Writes one line on the error stream, behind the program's name, and marks the failure.
[[gnu::format(printf, 1, 2)]] void report_failure(const char* format, ...);

namespace platform {

/// Puts the check of the output on the way out, behind whatever is put there later.
void check_output_at_end();

} // namespace platform
