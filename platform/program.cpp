/*
 * Remembers failures in one flag and turns a successful exit status into 1 if the flag or a stream
 * error calls for it.
 */
#include "platform/program.h"

#include "platform/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool failed = false;

void check_output(int status, void* /*unused*/)
{
    std::fflush(nullptr);
    if (std::ferror(stdout) != 0) {
        // Sets the flag too, so this has to precede the test of it.
        report_failure("standard output cannot be written");
    }
    if (status == 0 && (failed || std::ferror(stderr) != 0)) {
        // Exit handlers are already running, and calling exit again from one is undefined.
        std::_Exit(1);
    }
}

} // namespace

void end_program(int status)
{
    std::exit(status);
}

void mark_failure()
{
    failed = true;
}

void report_failure(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = platform::formatted(format, arguments);
    va_end(arguments);

    std::fflush(stdout);
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
    mark_failure();
}

void platform::check_output_at_end()
{
    on_exit(check_output, nullptr);
}
