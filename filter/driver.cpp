/*
 * Calls begin once, process for each accepted line and finish at the end, and hands a hook's text
 * to do_print if the version has one. level_break sees a line before process does, so an old group
 * is closed before the new line is added to any totals. The sentinel closes the last group before
 * finish runs.
 */
#include "filter/driver.h"

#include "filter/hooks.h"
#include "platform/files.h"
#include "platform/program.h"

namespace {

/// Reads the next line that can be taken whole; false at the end of input.
bool next_line(Buffer input, long& line_number)
{
    for (;;) {
        const Reading reading = read_line(standard_input(), input);
        // Counted before the outcome is looked at, so skipped lines keep their place in the
        // numbering.
        ++line_number;
        if (reading == Reading::too_long) {
            report_failure("line %ld is longer than %zu characters and was skipped", line_number,
                           input.size() - 1);
        } else if (reading == Reading::cut_by_nul) {
            report_failure("line %ld has text behind a NUL byte and was skipped", line_number);
        } else {
            return reading == Reading::whole;
        }
    }
}

} // namespace

void run_driver(DriverVersion version)
{
    char input[input_size] = "";
    char output[output_size] = "";
    // The hooks share one output buffer, so each text has to be printed before the next hook runs.
    const auto print_after = [&](int err) {
        if (err == has_text && version.do_print) {
            version.do_print(output);
        }
    };

    print_after(begin(output, input));

    long line_number = 0;
    while (next_line(input, line_number)) {
        if (version.level_break) {
            version.level_break(input);
        }
        print_after(process(output, input));
    }
    check_standard_input();

    if (version.level_break) {
        version.level_break(sentinel);
    }
    print_after(finish(output, version.level_break ? sentinel : ""));
}
